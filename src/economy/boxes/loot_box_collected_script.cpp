/*
 * Fills the screen shown for a collected box and decides whether the player may leave it at once.
 * Both SetupView variants pass their texts to the shared Show, and the continue button leads
 * through CheckLootboxFull to Continue, which changes the scene.
 */
#include "economy/boxes/loot_box_collected_script.h"

#include "core/audio/haptic_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "online/analytics/analytics_controller.h"

namespace economy {

using core::Tr;

void LootBoxCollectedScript::SetupView(core::LootBoxModel& box, bool warehouseFull) {
  _tutorial = box.tutorial;
  box.ShownSize();
  Show(box, warehouseFull, Tr("BoxCollectedRecoveredTitle"), Tr("BoxCollectedRecoveredText", box.LootBoxSizeString()));
  // Has to follow Show, which builds the box model: Rattle does nothing while there is no model.
  MeshContainer->Rattle();
  core::SoundFxManager::PlayClip("sounds/FX/Boxes");
}

void LootBoxCollectedScriptFull::SetupView(core::LootBoxModel& box, bool warehouseFull) {
  Show(box, warehouseFull, Tr("BoxCollectedWarehouseFullTitle"), Tr("BoxCollectedWarehouseFullText"));
}

void LootBoxScreen::Show(core::LootBoxModel& box, bool warehouseFull, std::string title, std::string description) {
  _warehouseFull = warehouseFull;
  TitleText->Value = std::move(title);
  DescriptionText->Value = std::move(description);
  ContinueButtonText->Value = Tr("ContinueButton");
  MeshContainer->Show(box.LootBoxSize());
  // Comes last, so that the texts and the box are in place when the screen is uncovered.
  core::Transitions().NewTransitionOut();
}

void LootBoxScreen::CheckLootboxFull() {
  // Both must hold for the warning: the warehouse was full when the screen was set up, and the
  // record still reports the condition now.
  if (!_warehouseFull || !core::Record().WithLootboxFull()) {
    Continue();
    return;
  }
  core::HapticController::Warning();
  core::Utils::ShowAlert(Tr("BoxCollectedNoneInProgressTitle"), Tr("BoxCollectedNoneInProgressText"),
                         Tr("BoxCollectedNoneInProgressReview"), Tr("BoxCollectedNoneInProgressContinue"),
                         Owned([this](int button) {
                           // Any other answer leaves the player on this screen, where the continue
                           // button runs the check again.
                           if (button == 1) Continue();
                         }));
}

void LootBoxScreen::Continue() {
  if (_tutorial) online::AnalyticsController::SendSimpleCustomEventToBothServices("BoxTutStep3");
  // The scene change is handed to the transition and captures nothing, so it does not depend on
  // this screen.
  core::Transitions().NewTransitionIn([] { core::Scenes().Continue(); });
}

}  // namespace economy
