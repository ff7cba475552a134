// What each special card does when a combo reaches it.
#pragma once

#include "core/cards/card_type.h"

namespace action {

class PlayerController;

// `value` is the card's attribute on this ship. A one-use card does what its regular twin does.
void PlaySpecialCard(PlayerController& ship, core::CardType card, int value);

}  // namespace action
