// Social and platform sign-in on the desktop: a user of the backend with a name and a passphrase. The token of a
// sign-in is kept in the preferences, so it lasts from run to run; the passphrase is kept nowhere.
// Each `done` runs once, at the start of a later frame, unless `owner` is gone by then.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace platform {

struct Identity {
  bool Ok() const { return Error.empty(); }

  std::string Error;
  bool WrongPassphrase = false;
  std::string UserId;
  std::string Name;
  std::string Token;  // Proves the identity to the backend. Never log it.
};

class IdentityProvider {
 public:
  using Done = std::function<void(const Identity&)>;

  static const IdentityProvider Social;
  static const IdentityProvider Platform;

  // Empty while signed out.
  std::string Token() const;
  // An unknown name becomes a new user.
  void SignIn(const engine::Entity& owner, const std::string& name, const std::string& passphrase, Done done) const;
  void SignOut() const;
  // Asks who is signed in.
  void GetIdentity(const engine::Entity& owner, Done done) const;
  // The same, with a short-lived token that is stored nowhere.
  void IssueIdentityToken(const engine::Entity& owner, Done done) const;

 private:
  constexpr IdentityProvider(const char* name, const char* tokenPreference)
      : _name(name), _tokenPreference(tokenPreference) {}

  void Ask(const engine::Entity& owner, const char* operation, Done done) const;

  const char* _name;
  const char* _tokenPreference;
};

}  // namespace platform
