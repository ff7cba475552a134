/*
 * Fills one slot's view from the box the record holds for it, and passes taps on to the warehouse.
 * UpdateView runs at every refresh, so it remembers the box it last showed and restarts the
 * animation only for another one. What it writes depends on PrefabType, so the caller must have
 * matched the view to the box first.
 */
#include "economy/boxes/ware_house_box_script.h"

#include "core/hub/game.h"
#include "core/progress/countdown_text.h"
#include "core/progress/progress.h"
#include "economy/boxes/warehouse_controller.h"
#include "online/analytics/analytics_controller.h"

namespace economy {

using core::Tr;
using enum WareHouseBoxPrefabType;

// Counts in whole units: 28800 seconds give 8 hours, while 1800 give 0 hours and so fall through
// to 30 minutes.
std::string UnlockDurationText(core::LootBoxModel& box) {
  const std::chrono::hh_mm_ss duration(std::chrono::seconds(std::llround(box.TotalTime())));
  if (duration.hours().count() > 0) return Tr("WareHouseBoxUnlockHours", duration.hours().count());
  return Tr("WareHouseBoxUnlockMinutes", duration.minutes().count());
}

void WareHouseBoxScript::UpdateView(int wareHouseIndex, WarehouseController& warehouseController) {
  _wareHouseIndex = wareHouseIndex;
  _warehouseController = warehouseController;
  const LootBoxPtr box = core::Record().GetWareHouse(wareHouseIndex);
  // An empty slot's view has only TimerText, so the references used further down must not be
  // reached.
  if (!box) {
    TimerText->Value = Tr("WareHouseBoxEmpty");
    return;
  }

  if (std::exchange(_shownBox, box) != box) {
    IconBoxContainer->Show(box->ShownSize());
    if (PrefabType == Ready) IconBoxContainer->Rattle();
  }
  TutorialPointer->SetActive(PrefabType == Locked && box->tutorial);
  if (PrefabType == Locked) {
    TimerText->Value = UnlockDurationText(*box);
    ActionText->Value = Tr("WareHouseBoxUnlock");
  } else if (PrefabType == InProgress) {
    TimerText->Value = core::HoursMinutesSeconds(box->TimeRemain());
    ActionText->Value = Tr("WareHouseBoxOpenNow");
    // With 3600 seconds in all and 900 left the bar stands at 0.75. Dividing by the larger of the
    // two keeps it from falling below 0 when more time remains than the total.
    UnlockBar->FillAmount = static_cast<float>(1 - box->TimeRemain() / std::max(box->TotalTime(), box->TimeRemain()));
  } else {
    TimerText->Value = Tr("WareHouseBoxReady");
    ActionText->Value = Tr("WareHouseBoxOpen");
  }
}

void WareHouseBoxScript::BoxTapped() {
  const LootBoxPtr box = core::Record().GetWareHouse(_wareHouseIndex);
  if (!box) return;
  if (box->tutorial) online::AnalyticsController::SendSimpleCustomEventToBothServices("BoxTutStep1");
  if (PrefabType == Ready) {
    // OpenLootBox refreshes the slots and may replace this very view, so nothing of it is used
    // afterwards.
    _warehouseController->OpenLootBox(box);
    return;
  }
  _warehouseController->ShowModalLootBox(box);
}

}  // namespace economy
