/*
 * Signs the player in to the social network and reads their name. Connect takes the shortest way:
 * a held token leads straight to RequestName, otherwise the dialog comes first if the caller
 * allows it. The network keeps the token, while the record keeps only whether the last sign-in
 * held, which SilentLogin consults.
 */
#include "online/sign_in/facebook_controller.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "online/sign_in/sign_in_dialog.h"
#include "platform/analytics/analytics_log.h"
#include "platform/backend/identity_provider.h"

namespace online {
namespace {

const platform::IdentityProvider& Network() { return platform::IdentityProvider::Social; }

}  // namespace

std::string FacebookController::CurrentAccessToken() { return Network().Token(); }

bool FacebookController::PreviouslyLogged() { return core::Record().PreviouslyLoggedWithFacebook; }

void FacebookController::SetPreviouslyLogged(bool logged) {
  // An answer may arrive while the game is being reset and has no record.
  core::Progress* record = core::Status().currentProgress();
  if (!record) return;
  record->PreviouslyLoggedWithFacebook = logged;
  core::Persist();
}

void FacebookController::Connect(bool forceLogin, Callback callback) {
  if (!CurrentAccessToken().empty()) {
    RequestName(std::move(callback));
    return;
  }
  if (!forceLogin) {
    // Neither Success nor Cancelled: the player was not asked, so nothing was called off.
    callback({});
    return;
  }
  SignInDialog::Open(Network(), "SignInSocialTitle",
                     Owned([this, callback](const std::optional<platform::Identity>& identity) {
                       const bool signedIn = identity && identity->Ok();
                       SetPreviouslyLogged(signedIn);
                       if (signedIn) {
                         RequestName(callback);
                         return;
                       }
                       // No identity at all means that the player closed the dialog; an identity
                       // with an error leaves both flags false.
                       callback({.Cancelled = !identity});
                     }));
}

void FacebookController::RequestName(Callback callback) {
  Network().GetIdentity(*this, [this, callback = std::move(callback)](const platform::Identity& identity) {
    // The token is checked again because it may have gone while the request was running. That case
    // has a good identity and reports Cancelled; a failed identity reports neither flag.
    if (!identity.Ok() || CurrentAccessToken().empty()) {
      Logout();
      callback({.Cancelled = identity.Ok()});
      return;
    }
    FullName = identity.Name;
    callback({.Success = true});
  });
}

void FacebookController::Logout() {
  // With the flag down, the next silent login passes over the network.
  SetPreviouslyLogged(false);
  Network().SignOut();
}

void FacebookController::OnApplicationPause(bool paused) {
  if (!paused) ActivateApp();
}

// Recorded when the component awakes and again on each return from the background.
void FacebookController::ActivateApp() { platform::Analytics().Record({"social", "activate_app", {}}); }

}  // namespace online
