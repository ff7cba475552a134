// The game's cards as the bot thinks of them.
#pragma once

#include <optional>

#include "bot/situation.h"

namespace core {
struct CardTemplate;
struct ShipModel;
}  // namespace core

namespace bot {

// Nothing for a card that the bot leaves alone: a one-use card, which is the player's to spend, or a special card
// other than a laser.
std::optional<Card> CardOf(const core::CardTemplate& card, const core::ShipModel& ship);

// Gives the situation that ship's deck, freshly dealt, and its combo row.
void Equip(Situation& situation, const core::ShipModel& ship);

}  // namespace bot
