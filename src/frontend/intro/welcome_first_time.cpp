/*
 * Fills in the greeting, then starts the transition out, so that the texts are in place first. The
 * button reports the first interaction and starts a transition whose callback loads the tutorial.
 */
#include "frontend/intro/welcome_first_time.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "engine/ui/text.h"
#include "online/analytics/analytics_controller.h"

namespace frontend {

void WelcomeFirstTime::Start() {
  TutorialTitleText->Value = core::Tr("WelcomeFirstTimeTitleText");
  TutorialBodyText->Value = core::Tr("WelcomeFirstTimeBodyText");
  ButtonDescText->Value = core::Tr("WelcomeFirstTimeButtonDescText");
  ButtonText->Value = core::Tr("ContinueButton");
  core::Transitions().NewTransitionOut();
}

void WelcomeFirstTime::ButtonAction() {
  online::AnalyticsController::FirstInteraction();
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadTutorial(); });
}

}  // namespace frontend
