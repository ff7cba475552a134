// A reward that is still to be won, as quests and the calendar show it: a currency over its amount, or a card.
#pragma once

#include <optional>

#include "core/cards/card_type.h"
#include "core/progress/progress_enums.h"
#include "engine/ui/widget.h"

namespace economy {

// Its place must have a height, to which it scales what it shows.
class RewardView : public engine::Widget {
 public:
  using Widget::Widget;

  // A card award shows `card`, if there is one; the others show `amount` as it is written.
  void Show(core::AwardType award, const std::string& amount, std::optional<core::CardType> card);
};

}  // namespace economy
