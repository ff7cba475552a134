// What one opened supply box holds. It is only drawn here; the reward modals credit it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/cards/card_template.h"
#include "core/progress/loot_box_model.h"

namespace economy {

struct LootBoxContentModel {
  std::shared_ptr<core::LootBoxModel> Model;
  std::int64_t GoldAmount = 0;
  std::int64_t DiamondAmount = 0;
  core::CardList DisposableSpecialCardArray{};
  core::CardList SpecialCardArray{};
  std::vector<core::ShipType> SpecialCardShipTypeArray{};  // the ship of each special card

  // Takes the box out of the warehouse and draws its contents.
  static LootBoxContentModel ContentFromModel(std::shared_ptr<core::LootBoxModel> box);
};

}  // namespace economy
