/*
 * Drives the panel that offers the ways to an account. Each button fades the panel out and then
 * hands over to ArcadeBeginController, which does the registering and may ask for the prompt
 * again.
 */
#include "online/accounts/arcade_name_prompt_script.h"

#include "core/helpers/utils.h"
#include "core/text/i18n_manager.h"
#include "online/arcade/arcade_begin_controller.h"
#include "online/sign_in/apple_sign_in_controller.h"

namespace online {

using core::Tr;

void ArcadeNamePromptScript::ShowPrompt() {
  _wanted = true;
  core::Utils::CanvasFadeInInitial(*Panel);
  FillFormTexts();
  TitleText->Value = Tr("ArcadeBeginNameTitle");
  OrText->Value = Tr("ArcadeBeginNameOrText");
  FbDescText->Value = Tr("ArcadeBeginFacebookDesc");
  FbConnectButtonText->Value = Tr("ConnectButton");
  AppleSignInButtonText->Value = Tr("SignInWithAppleButton");
  AppleSignInPanel->SetActive(AppleSignInController::IsCurrentPlatformSupported());
  core::Utils::CanvasFadeIn(*Panel);
}

void ArcadeNamePromptScript::SaveButtonAction() {
  const auto name = ValidName();
  // ValidName has already alerted the player, so the panel just stays open for another try.
  if (!name) return;
  Leave();
  ArcadeBeginController->RegisterWithDeviceId(*name);
}

void ArcadeNamePromptScript::FbConnectButtonAction() {
  // Leave has to come first: it clears `_wanted`, and would otherwise undo a ShowPrompt made
  // during the call below.
  Leave();
  ArcadeBeginController->RegisterWithFacebook();
}

void ArcadeNamePromptScript::AppleSignInButtonAction() {
  Leave();
  ArcadeBeginController->RegisterAppleSignIn();
}

void ArcadeNamePromptScript::Leave() {
  _wanted = false;
  // A dialog that is cancelled at once brings the prompt back before it has gone.
  core::Utils::CanvasFadeOut(*Panel, [this] {
    // True only if ShowPrompt ran during the fade.
    if (_wanted) ShowPrompt();
  });
}

}  // namespace online
