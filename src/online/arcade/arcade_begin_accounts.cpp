// The arcade's start screen: making an account, and linking further identities to it.
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "frontend/modals/modal_set_controller.h"
#include "online/accounts/arcade_name_prompt_script.h"
#include "online/analytics/analytics_controller.h"
#include "online/arcade/arcade_begin_controller.h"
#include "online/sign_in/apple_sign_in_controller.h"
#include "online/sign_in/facebook_controller.h"
#include "platform/backend/backend_connection.h"

namespace online {
namespace {

// The fresh scene runs Start again, and ArcadeModeInit then picks lobby or prompt by the player id
// held at that time.
void Reload() { core::Scenes().LoadArcadeBegin(); }

}  // namespace

// The typed name is used when this call has created the account. A device that already had one
// keeps its display name and goes straight to the reload.
void ArcadeBeginController::RegisterWithDeviceId(const std::string& name) {
  ModalSetController->ShowLoadingScreen();
  PlayFab().RegisterDeviceId(Owned([this, name](RegisterStruct registered) {
    if (!Accept(registered)) return;
    if (!registered.NewlyCreated) {
      Reload();
      return;
    }
    AnalyticsController::ArcadeLogin();
    // Reload takes no arguments, so it fits behind OrAlert because this callback delivers nothing
    // but the success flag.
    PlayFab().UpdateDisplayName(name, OrAlert(Reload));
  }));
}

void ArcadeBeginController::RegisterWithFacebook() {
  ModalSetController->ShowLoadingScreen();
  PlayFab().RegisterFacebook(Owned([this](RegisterStruct registered) {
    if (!Accept(registered)) return;
    UseSocialPicture([this, registered](const AccountInfo& info) {
      FinishRegistration(registered, info, FacebookController::FullName);
    });
  }));
}

void ArcadeBeginController::RegisterAppleSignIn() {
  ModalSetController->ShowLoadingScreen();
  PlayFab().RegisterAppleSignIn(Owned([this](RegisterStruct registered) {
    if (!Accept(registered)) return;
    // There is no picture step here, but the account info is still fetched: linking the device
    // looks in it for an id that is already there.
    PlayFab().GetPlayerCombinedInfo(OrAlert([this, registered](const AccountInfo& info) {
      FinishRegistration(registered, info, AppleSignInController::FullName);
    }));
  }));
}

void ArcadeBeginController::LinkCurrentAccountWithFacebook() {
  // The ship view is hidden for the time of the linking. Cancelling is the one outcome that shows
  // it again here, since success reloads the scene and failure leaves for home.
  ShipMeshContainer->SetActive(false);
  ModalSetController->ShowLoadingScreen();
  PlayFab().LinkWithFacebook(true, Owned([this](LinkStruct link) {
                               if (link.Success) {
                                 UseSocialPicture([](const AccountInfo&) { Reload(); });
                                 return;
                               }
                               if (!link.Cancelled) {
                                 ShowErrorAlert();
                                 return;
                               }
                               ModalSetController->CloseLoadingScreen();
                               ShipMeshContainer->SetActive(true);
                             }));
}

// Cancelled is tested first, so backing out brings the prompt back without an alert. The loading
// screen closed here is the one that the registering method opened.
bool ArcadeBeginController::Accept(const RegisterStruct& registered) {
  if (registered.Cancelled) {
    ModalSetController->CloseLoadingScreen();
    NamePrompt->ShowPrompt();
  } else if (!registered.Success) {
    ShowErrorAlert();
  }
  return registered.Success;
}

// Fetches the account for its SocialId and stores the picture's address as the avatar; id 123
// gives a path ending in "/123/picture?type=square". `next` receives the info as it was read
// before the avatar changed.
void ArcadeBeginController::UseSocialPicture(std::function<void(const AccountInfo&)> next) {
  PlayFab().GetPlayerCombinedInfo(OrAlert([this, next](const AccountInfo& info) {
    const std::string picture = platform::Backend().SocialGraphUrl() + "/" + info.SocialId + "/picture?type=square";
    PlayFab().UpdateAvatarUrl(picture, OrAlert([next, info] { next(info); }));
  }));
}

void ArcadeBeginController::FinishRegistration(const RegisterStruct& registered, const AccountInfo& info,
                                               const std::string& proposedName) {
  if (registered.NewlyCreated) AnalyticsController::ArcadeLogin();
  // The device is linked before the scene changes, for new and old accounts alike. The flag and
  // the name are copied into the callback because the referenced arguments may be gone when the
  // answer arrives.
  LinkCurrentAccountWithDeviceID(info, OrAlert([isNew = registered.NewlyCreated, proposedName] {
                                   if (isNew) {
                                     core::Scenes().LoadArcadeEditUsername(false, proposedName);
                                   } else {
                                     Reload();
                                   }
                                 }));
}

// The callback runs at once, before this method returns, if the account already holds the device
// id; otherwise it runs with the outcome of the link.
void ArcadeBeginController::LinkCurrentAccountWithDeviceID(const AccountInfo& info,
                                                           std::function<void(bool)> callback) {
  if (PlayFabController::AccountInfoIncludesDeviceId(info)) {
    callback(true);
    return;
  }
  PlayFab().LinkWithDeviceId(true, [callback = std::move(callback)](LinkStruct link) { callback(link.Success); });
}

}  // namespace online
