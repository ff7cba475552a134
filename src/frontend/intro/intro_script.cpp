#include "frontend/intro/intro_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "platform/storage/preference_store.h"

namespace frontend {
namespace {

constexpr float LogoSeconds = 3;

}  // namespace

void IntroScript::Start() {
  core::Transitions().NewTransitionOutDefault();
  _gdprConsent = platform::Preferences().GetInt("GDPRConsent") != 0;
  if (!_gdprConsent) return AskForConsent();
  Invoke(LogoSeconds, [this] { FadeOut(); });
}

void IntroScript::AskForConsent() {
  // WIRE(GdprScript): set the device's locale, then LoadGDPRConsent with a callback that leaves for the intro
  // animation.
}

void IntroScript::TapToSkipAction() {
  if (!_gdprConsent) return;
  CancelInvoke();
  FadeOut();
}

void IntroScript::FadeOut() {
  if (std::exchange(_exiting, true)) return;
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadHome(); });
}

}  // namespace frontend
