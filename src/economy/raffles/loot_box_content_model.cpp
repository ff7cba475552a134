/*
 * Opens a box in a fixed order: it leaves the record, the record is persisted, and then the
 * contents are drawn into the returned value.
 */
#include "economy/raffles/loot_box_content_model.h"

#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/raffles/raffle_controller.h"

namespace economy {

LootBoxContentModel LootBoxContentModel::ContentFromModel(std::shared_ptr<core::LootBoxModel> box) {
  core::Record().RemoveLootBoxFromWareHouse(*box);
  core::Persist();
  LootBoxContentModel content{std::move(box)};
  RaffleController::RaffleLootBoxItems(content);
  return content;
}

}  // namespace economy
