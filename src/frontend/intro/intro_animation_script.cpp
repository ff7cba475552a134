/*
 * Runs the intro's texts, its two-tap skip and its way out. The film's end and the second tap both
 * arrive at FadeOut.
 */
#include "frontend/intro/intro_animation_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"

namespace frontend {

void IntroAnimationScript::Start() {
  // Read before the setting is changed, so that OnDestroy can put the earlier value back.
  _screenMaySleepBefore = platform::ScreenMaySleep();
  platform::SetScreenMaySleep(false);
  ConfirmationObject->SetActive(false);
  ConfirmationText->Value = core::Tr("IntroTapToSkipText");
  for (int index = 0; index < SubtitleCount; ++index) {
    // The keys count from 1: index 0 reads "IntroSubtitleText1".
    SubtitleTexts[index]->Value = core::Tr("IntroSubtitleText" + std::to_string(index + 1));
  }
  core::Transitions().NewTransitionOut();
}

// A newer cloud record resets the game from any scene, so this one may end without fading out.
void IntroAnimationScript::OnDestroy() { platform::SetScreenMaySleep(_screenMaySleepBefore); }

void IntroAnimationScript::TapToSkipAction() {
  if (std::exchange(_firstTapDone, true)) {
    FadeOut();
    return;
  }
  ConfirmationObject->SetActive(true);
}

void IntroAnimationScript::FadeOut() {
  // A tap may come just as the film ends; the flag lets only the first call start a transition.
  if (std::exchange(_exiting, true)) return;
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadHome(); });
}

}  // namespace frontend
