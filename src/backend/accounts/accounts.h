// Player accounts: signing in by an identity, tickets, linking further identities, and the profile.
// An account may carry many custom ids (one a device) but only one user of each identity provider.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "backend/protocol/call.h"
#include "backend/protocol/error_code.h"

namespace backend {

class AddressQuota;
class Database;
class IdentityProviders;

class Accounts {
 public:
  Accounts(Database& database, IdentityProviders& providers, AddressQuota& newAccounts)
      : _database(database), _providers(providers), _newAccounts(newAccounts) {}

  // The ticket's owner; refuses an unknown or expired ticket and a closed account.
  Player Authenticate(std::string_view ticket, std::chrono::sys_seconds now);

  nlohmann::json LoginWithCustomId(const Call& call);
  nlohmann::json LoginWithToken(const Call& call, std::string_view provider);
  nlohmann::json LinkCustomId(const Call& call);
  nlohmann::json LinkSocial(const Call& call);

  nlohmann::json UpdateDisplayName(const Call& call);
  nlohmann::json UpdateAvatarUrl(const Call& call);
  nlohmann::json GetPlayerProfile(const Call& call);
  nlohmann::json GetPlayerCombinedInfo(const Call& call);

 private:
  struct Identity {
    std::string_view Kind;
    std::string Value;  // a provider's user id, or the digest of a custom id
  };

  static Identity CustomIdentity(const Call& call);
  bool IsOwnPicture(std::string_view path, const Call& call);
  Identity ProvenIdentity(const Call& call, std::string_view provider);
  std::optional<std::int64_t> OwnerOf(std::string_view title, const Identity& identity);
  Player OpenAccount(std::int64_t key);
  nlohmann::json Login(const Call& call, const Identity& identity);
  void CheckUnclaimed(const Call& call, const Identity& identity, ErrorCode whenClaimed);
  void Attach(std::string_view title, const Identity& identity, std::int64_t player);

  Database& _database;
  IdentityProviders& _providers;
  AddressQuota& _newAccounts;
};

}  // namespace backend
