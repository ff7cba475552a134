#include "online/sign_in/silent_login.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "online/backend/play_fab_controller.h"
#include "online/sign_in/apple_sign_in_controller.h"
#include "online/sign_in/facebook_controller.h"

namespace online {
namespace {

// Ends the chain after a success, and also when the game was reset meanwhile and has no record to go on with.
auto OrElse(void (*next)(SilentLogin::Callback), SilentLogin::Callback callback) {
  return [next, callback = std::move(callback)](LoginStruct login) {
    if (login.Success || !core::Status().currentProgress()) {
      callback(login.Success);
      return;
    }
    next(callback);
  };
}

}  // namespace

void SilentLogin::LoginWithFacebook(Callback callback) {
  if (!FacebookController::PreviouslyLogged()) {
    LoginWithAppleSignIn(std::move(callback));
    return;
  }
  PlayFab().LoginWithFacebook(OrElse(LoginWithAppleSignIn, std::move(callback)));
}

void SilentLogin::LoginWithAppleSignIn(Callback callback) {
  if (!AppleSignInController::PreviouslyLogged()) {
    LoginWithDeviceID(std::move(callback));
    return;
  }
  PlayFab().LoginWithAppleSignIn(OrElse(LoginWithDeviceID, std::move(callback)));
}

void SilentLogin::LoginWithDeviceID(Callback callback) {
  PlayFab().LoginWithDeviceId([callback = std::move(callback)](LoginStruct login) { callback(login.Success); });
}

}  // namespace online
