/*
 * Obtains an identity token from the platform's provider, either after the sign-in dialog or
 * silently. Nearly every answer passes through Adopt, which keeps the token in memory, writes the
 * user id and the outcome to the record and tells the callback whether it worked. SilentLogin
 * later reads that outcome to decide whether to try this way at all.
 */
#include "online/sign_in/apple_sign_in_controller.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/base/log.h"
#include "online/sign_in/sign_in_dialog.h"
#include "platform/backend/identity_provider.h"
#include "platform/launch/settings.h"

namespace online {
namespace {

constexpr const char* SignInFailed = "Sign in with Apple failed";

const platform::IdentityProvider& Provider() { return platform::IdentityProvider::Platform; }

}  // namespace

bool AppleSignInController::IsCurrentPlatformSupported() { return platform::Settings().PlatformSignIn; }

bool AppleSignInController::PreviouslyLogged() { return core::Record().PreviouslyLoggedWithAppleSignIn; }

// The reference leads into the record, so copy the id before anything that may replace the record.
const std::string& AppleSignInController::UserId() { return core::Record().AppleUserId; }

void AppleSignInController::SignInWithApple(Callback callback) {
  SignInDialog::Open(Provider(), "SignInPlatformTitle",
                     Owned([this, callback](const std::optional<platform::Identity>& user) {
                       if (!user || !user->Ok()) {
                         // A cancelled dialog yields no identity, so one with an error is made up.
                         // Adopt then treats it as a failure: the old token goes and
                         // PreviouslyLogged turns false.
                         callback(Adopt(user.value_or(platform::Identity{.Error = "cancelled"}), SignInFailed));
                         return;
                       }
                       // The dialog's identity only proves the sign-in; the one that is kept comes
                       // from this second request.
                       Provider().IssueIdentityToken(*this, [callback](const platform::Identity& identity) {
                         if (identity.Ok()) FullName = identity.Name;
                         callback(Adopt(identity, SignInFailed));
                       });
                     }));
}

void AppleSignInController::AttemptQuickLogin(Callback callback) {
  Provider().IssueIdentityToken(*this, [callback = std::move(callback)](const platform::Identity& identity) {
    // An answer without a token bypasses Adopt, so the record and any token already held stay as
    // they were.
    if (identity.Ok() && identity.Token.empty()) {
      engine::LogWarning("[AppleSignIn] Without credential!");
      callback(false);
      return;
    }
    callback(Adopt(identity, "Quick Login Failed"));
  });
}

void AppleSignInController::CheckSavedCredentialStatus(Callback callback) {
  // With a token in hand the callback runs before this method returns.
  if (!IdentityToken.empty()) {
    callback(true);
    return;
  }
  AttemptQuickLogin(std::move(callback));
}

// Both strings are static and would outlive the component.
void AppleSignInController::OnDestroy() {
  FullName.clear();
  IdentityToken.clear();
}

bool AppleSignInController::Adopt(const platform::Identity& identity, const char* failure) {
  if (!identity.Ok()) engine::LogWarning("[AppleSignIn] {} {}", failure, identity.Error);
  // Set before the record is looked up, so the token is kept even when there is no record to write
  // to.
  IdentityToken = identity.Token;
  // An answer may arrive while the game is being reset and has no record.
  if (core::Progress* record = core::Status().currentProgress()) {
    record->AppleUserId = identity.UserId;
    record->PreviouslyLoggedWithAppleSignIn = identity.Ok();
    core::Persist();
  }
  return identity.Ok();
}

}  // namespace online
