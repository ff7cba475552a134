// The two identity providers, "social" and "platform": users with a name and a passphrase, who get tokens
// that Accounts accepts as proof of who they are. A user is not a player until an account is linked to it.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "backend/protocol/call.h"

namespace backend {

class Database;
class AddressQuota;
class PassphraseBackoff;
class PassphraseQueue;

inline constexpr std::string_view SocialProvider = "social";
inline constexpr std::string_view PlatformProvider = "platform";

class IdentityProviders {
 public:
  // Runs a piece of work alone and in one transaction.
  using Exclusively = std::function<void(const std::function<void()>&)>;

  IdentityProviders(Database& database, PassphraseQueue& passphrases, PassphraseBackoff& backoff,
                    AddressQuota& newUsers)
      : _database(database), _passphrases(passphrases), _backoff(backoff), _newUsers(newUsers) {}

  // An unknown name becomes a new user. Call it outside any transaction: it makes its own, so that
  // nobody waits while the passphrase is hashed.
  nlohmann::json SignIn(const Call& call, const Exclusively& exclusively);
  nlohmann::json GetIdentity(const Call& call);
  // Trades the token of a sign-in for a short-lived one that cannot be traded again.
  nlohmann::json IssueIdentityToken(const Call& call);

  // The id of the token's user; refuses a token that is unknown, expired or of the other provider.
  std::string Verify(std::string_view provider, std::string_view token, std::chrono::sys_seconds now);

 private:
  struct User {
    std::string Id;
    std::string Name;
    std::string PassphraseHash;
  };

  std::optional<User> FindUser(std::string_view provider, std::string_view name);
  User UserOfToken(std::string_view provider, std::string_view token, std::chrono::sys_seconds now);
  nlohmann::json Issue(const User& user, bool renewable, std::chrono::sys_seconds now);

  Database& _database;
  PassphraseQueue& _passphrases;
  PassphraseBackoff& _backoff;
  AddressQuota& _newUsers;
};

}  // namespace backend
