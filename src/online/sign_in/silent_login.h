// Signs in without asking the player anything: by the social network, else by the platform's identity, else by the
// device. The first two are tried only if the player has used them before. No account is ever created here.
#pragma once

#include <functional>

namespace online {

class SilentLogin {
 public:
  using Callback = std::function<void(bool signedIn)>;

  static void StartLogin(Callback callback) { LoginWithFacebook(std::move(callback)); }

 private:
  static void LoginWithFacebook(Callback callback);
  static void LoginWithAppleSignIn(Callback callback);
  static void LoginWithDeviceID(Callback callback);
};

}  // namespace online
