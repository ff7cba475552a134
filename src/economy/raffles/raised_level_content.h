// The reward for one level that a ship has gained. It is only drawn here; the reward modals credit it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/cards/card_template.h"
#include "core/progress/progress_enums.h"

namespace economy {

struct RaisedLevelContent {
  std::int64_t GoldAmount = 0;
  std::int64_t DiamondAmount = 0;
  core::CardList SpecialCardArray;  // for that ship

  static RaisedLevelContent RaffleContent(core::ShipType shipType, std::string_view level);
};

}  // namespace economy
