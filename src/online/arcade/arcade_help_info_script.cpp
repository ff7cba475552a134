/*
 * Writes the help's translated texts when the component starts, and leads on to the arcade once
 * the first-time page is done.
 */
#include "online/arcade/arcade_help_info_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"

namespace online {

void ArcadeHelpInfoScript::Start() {
  int number = 0;
  // Counts up before use, so the keys run from ArcadeHelpInfo1 to ArcadeHelpInfo4.
  for (const auto& item : ArcadeItems) item->Value = core::Tr("ArcadeHelpInfo" + std::to_string(++number));
  // AddArcadeRules alone leaves the three refs below unset.
  if (!IsHome) return;
  ArcadeWelcome->Value = core::Tr("ArcadeWelcome");
  ArcadeText->Value = core::Tr("ArcadeText");
  ArcadeButton->Value = core::Tr("ContinueButton");
}

void ArcadeHelpInfoScript::ContinueAction() {
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadArcadeBegin(); });
}

}  // namespace online
