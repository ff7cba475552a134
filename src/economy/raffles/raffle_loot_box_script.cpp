/*
 * Collects one recovered box on the supplies screen, or starts the warehouse tutorial at home;
 * which of the two depends on whether LootBoxCollectedScript is set. Collecting takes a box from
 * the scene flow's shared state, or stores a new one, and then shows the screen that matches the
 * outcome.
 */
#include "economy/raffles/raffle_loot_box_script.h"

#include <algorithm>

#include "core/flow/scene_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/boxes/loot_box_collected_script.h"

namespace economy {
namespace {

using core::Record;

constexpr float TutorialDelay = 2.75f;
constexpr float TutorialFadeSeconds = 0.3f;

}  // namespace

void RaffleLootBoxScript::Start() {
  core::Utils::TutorialObjectInitialConfig(TutTex.Get());
  if (LootBoxCollectedScript) {
    CollectBox();
    return;
  }
  if (std::ranges::any_of(Record().wareHouse, &core::LootBoxModel::tutorial)) PrepareAndShowTutorial(0);
}

core::RecoveredBox RaffleLootBoxScript::StoreRecoveredBox() {
  const auto box = std::make_shared<core::LootBoxModel>();
  box->placeholder = false;
  // The exchange returns the old flag and sets it, so the first call marks its box and later ones
  // do not. This happens before storing, so a first box that finds no room uses up the tutorial
  // too.
  box->tutorial = !std::exchange(Record().FirstBoxCollected, true);
  const bool stored = Record().AddLootBoxToWareHouse(box);
  core::Persist();
  // Fullness is read after storing, so a box that took the last place can report both Stored and
  // WarehouseFull.
  return {.Box = box, .Stored = stored, .WarehouseFull = Record().WithLootboxFull()};
}

// The result screen has stored the box already; one handed over without it is stored here.
void RaffleLootBoxScript::CollectBox() {
  // This must stay a reference: the erase and the countdown below have to reach the scene flow's
  // own state.
  core::ContinueStruct& due = core::Scenes().CurrentContinueStruct;
  core::RecoveredBox box;
  if (due.RecoveredBoxes.empty()) {
    box = StoreRecoveredBox();
  } else {
    box = due.RecoveredBoxes.front();
    due.RecoveredBoxes.erase(due.RecoveredBoxes.begin());
  }
  --due.SuppliesRecovered;
  if (box.Box->tutorial) PrepareAndShowTutorial(TutorialDelay);

  const auto present = [&box](auto& screen) {
    screen.SetActive(true);
    screen.SetupView(*box.Box, box.WarehouseFull);
  };
  if (box.Stored) {
    present(*LootBoxCollectedScript);
    return;
  }
  present(*LootBoxCollectedScriptFull);
}

void RaffleLootBoxScript::PrepareAndShowTutorial(float delay) {
  TutorialText->Value = core::Tr("BoxCollectedTutorial");
  core::Utils::TutorialObjectFade(TutTex.Get(), TutorialFadeSeconds, delay, 1, true);
}

}  // namespace economy
