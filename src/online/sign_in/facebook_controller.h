// The hub's sign-in to the social network, whose users are the player's friends in the arcade.
// It gives PlayFabController an identity and knows nothing of accounts.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace online {

struct FacebookStruct {
  bool Success = false;
  bool Cancelled = false;
};

class FacebookController : public engine::Component {
 public:
  using Callback = std::function<void(FacebookStruct)>;

  // The player's name as last read from the network.
  static inline std::string FullName;

  // Empty while signed out.
  static std::string CurrentAccessToken();
  // Kept in the record, so that the home screen knows which sign-in to try first.
  static bool PreviouslyLogged();
  static void SetPreviouslyLogged(bool logged);

  // While signed out, `forceLogin` opens the sign-in dialog; without it the call fails at once.
  void Connect(bool forceLogin, Callback callback);
  // Signs the player out when the network does not answer for them.
  void RequestName(Callback callback);
  void Logout();

 private:
  void Awake() override { ActivateApp(); }
  void OnDestroy() override { FullName.clear(); }
  void OnApplicationPause(bool paused) override;

  static void ActivateApp();
};

}  // namespace online
