/*
 * Fades the logo out after three seconds or on a tap, whichever comes first. Without consent
 * neither way is open: Start asks for it and sets no timer.
 */
#include "frontend/intro/intro_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "online/consent/gdpr_script.h"

namespace frontend {
namespace {

constexpr float LogoSeconds = 3;

}  // namespace

void IntroScript::Start() {
  core::Transitions().NewTransitionOutDefault();
  _gdprConsent = online::GdprScript::HasConsent();
  if (!_gdprConsent) {
    AskForConsent();
    return;
  }
  Invoke(LogoSeconds, [this] { FadeOut(); });
}

void IntroScript::AskForConsent() {
  // The locale comes first, so that the consent screen loads in the system's language.
  core::I18nManager::Instance().SetLocale(core::Progress::GetSystemLanguage());
  core::Scenes().LoadGDPRConsent(
      [] { core::Transitions().NewTransitionIn([] { core::Scenes().LoadIntroAnimation(); }); });
}

void IntroScript::TapToSkipAction() {
  if (!_gdprConsent) return;
  CancelInvoke();
  FadeOut();
}

void IntroScript::FadeOut() {
  // The timer and repeated taps can lead here; the flag lets just the first through.
  if (!std::exchange(_exiting, true)) Logo->FadeOut();
}

}  // namespace frontend
