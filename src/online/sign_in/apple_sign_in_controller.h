// The hub's sign-in with the platform's own identity, where the platform has one.
// It gives PlayFabController an identity and knows nothing of accounts.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace platform {
struct Identity;
}

namespace online {

class AppleSignInController : public engine::Component {
 public:
  using Callback = std::function<void(bool signedIn)>;

  // As given at the last full sign-in of this run.
  static inline std::string FullName;
  // A credential: it lives for this run only and is never written anywhere.
  static inline std::string IdentityToken;

  static bool IsCurrentPlatformSupported();
  // Kept in the record, so that the home screen knows which sign-in to try first.
  static bool PreviouslyLogged();
  static const std::string& UserId();

  // Opens the sign-in dialog.
  void SignInWithApple(Callback callback);
  // Silently, with the credential that an earlier sign-in left.
  void AttemptQuickLogin(Callback callback);
  // True at once while an identity token is held; otherwise a quick login.
  void CheckSavedCredentialStatus(Callback callback);

 private:
  void OnDestroy() override;

  // Keeps the identity, or forgets the old one and logs `failure`. True for the first.
  static bool Adopt(const platform::Identity& identity, const char* failure);
};

}  // namespace online
