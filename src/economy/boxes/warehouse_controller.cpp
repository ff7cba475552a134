/*
 * Keeps the slots' views in step with the record and starts what a tap on a box leads to. Each
 * refresh derives a state from every slot's box, rebuilds the view if it was made for another
 * state, then lets the view fill itself. A refresh comes when the warehouse is enabled, on a
 * repeating timer, and right after a box is opened.
 */
#include "economy/boxes/warehouse_controller.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "economy/boxes/open_loot_box_script.h"
#include "economy/raffles/loot_box_content_model.h"
#include "frontend/modals/modal_set_controller.h"

namespace economy {
namespace {

using core::Record;

// The order matters: an empty slot has no box to ask, and ReadyToOpen is asked only of a box that
// is no longer locked.
WareHouseBoxPrefabType KindOf(const LootBoxPtr& box) {
  using enum WareHouseBoxPrefabType;
  if (!box) return Empty;
  if (box->Locked()) return Locked;
  return box->ReadyToOpen() ? Ready : InProgress;
}

}  // namespace

void WarehouseController::Start() {
  const auto update = [this] { UpdateWareHouse(); };
  InvokeRepeating(1, 1, update, engine::Clock::Real);
}

void WarehouseController::OnEnable() { UpdateWareHouse(); }

void WarehouseController::UpdateWareHouse() {
  // The slots are read from the record, so nothing is drawn until there is a current progress.
  if (!core::Status().currentProgress()) return;
  for (int index = 0; index < std::ssize(BoxSlots); ++index) {
    CheckAndReplaceIfNeededBoxPrefab(KindOf(Record().GetWareHouse(index)), index);
  }
  if (WareHouseBadge) {
    WareHouseBadge->SetActive(Record().WithLootboxAndNoneInProgress() || Record().WithLootboxReadyToOpen());
  }
}

void WarehouseController::CheckAndReplaceIfNeededBoxPrefab(WareHouseBoxPrefabType kind, int index) {
  engine::GameObject& slot = *BoxSlots.at(index);
  auto* view = slot.GetInChildren<WareHouseBoxScript>();
  // A new view remembers no box, so the UpdateView below shows its box and, if ready, sets it
  // rattling.
  if (!view || view->PrefabType != kind) {
    engine::DestroyChildren(slot);
    view = &AddWareHouseBox(slot, kind);
  }
  view->UpdateView(index, *this);
}

void WarehouseController::ShowModalLootBox(LootBoxPtr box) {
  OpenLootBoxModal->ViewLootBox(std::move(box), *this);
  SetActive(false);
}

void WarehouseController::OpenLootBox(LootBoxPtr box) {
  const auto content = LootBoxContentModel::ContentFromModel(std::move(box));
  HomeModalSet->ShowLootBoxContentModals(content);
  // The first reward enters once the box has burst open, not under it.
  HomeModalSet->HideCurrentModal(true);
  // The callback runs later, as the show ends, so it tests the modal set again before using it.
  PlayBoxOpening(content.Model->LootBoxSize(), Owned([this] {
                   if (HomeModalSet) HomeModalSet->HideCurrentModal(false);
                 }));
  UpdateWareHouse();
}

}  // namespace economy
