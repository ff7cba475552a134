/*
 * Signs players in and keeps their identities, tickets and profile in the database. A login turns
 * a custom id or a provider's token into an Identity, finds or creates its account through the
 * links table, and hands out a ticket. Later calls bring that ticket to Authenticate, which yields
 * the Player whose key the linking and profile methods use as the caller. Both ways in end in
 * OpenAccount, so a closed account gets neither a new ticket nor any use of an old one. What is
 * not allowed leaves as a thrown Refusal.
 */
#include "backend/accounts/accounts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/accounts/attempt_limits.h"
#include "backend/accounts/identity_providers.h"
#include "backend/accounts/public_address.h"
#include "backend/accounts/secrets.h"
#include "backend/protocol/names.h"
#include "backend/protocol/refusal.h"
#include "backend/storage/database.h"

namespace backend {
namespace {

// Counted from the login and not extended by use: a ticket issued at 10:00 stops working at 10:00
// the next day.
constexpr std::chrono::hours TicketLife{24};
constexpr std::string_view CustomKind = "custom";
constexpr std::size_t MaxTitleBytes = 32;
constexpr std::size_t MaxUrlBytes = 300;

// The operator closes an account by setting its state (docs/server.md).
void CheckOpen(std::string_view state) {
  // Only this exact word opens an account. A state unknown here falls through to the last refusal,
  // so a mistyped one closes the account.
  if (state == "active") return;
  if (state == "banned") throw Refusal(ErrorCode::AccountBanned, "the account is banned");
  if (state == "deleted") throw Refusal(ErrorCode::AccountDeleted, "the account was deleted");
  throw Refusal(ErrorCode::InvalidAccount, "the account is not valid");
}

// Naming a player is optional; without playerId the call is about the caller.
void CheckAsksForSelf(const Call& call) {
  if (!call.Input.Has("playerId") || call.Input.Secret("playerId") == call.Caller.Id) return;
  throw Refusal(ErrorCode::NotAllowed, "a ticket acts only for its owner");
}

}  // namespace

// A server on a local network serves the pictures of its social users itself, so its own address is
// not public. Such a picture is harmless to fetch from any host.
bool Accounts::IsOwnPicture(std::string_view path, const Call& call) {
  Rows social =
      _database.Query("SELECT identity FROM links WHERE player = ? AND kind = ?", call.Caller.Key, SocialProvider);
  if (!social.Next()) return false;
  // For a social user 42 this accepts /social/42/picture, with or without that one query, and
  // nothing else. The id comes from the caller's link and not from the request.
  const std::string picture = "/social/" + social.Text(0) + "/picture";
  return path == picture || path == picture + "?type=square";
}

Player Accounts::Authenticate(std::string_view ticket, std::chrono::sys_seconds now) {
  // Tickets are stored as digests, so the one presented is digested before the lookup. An unknown
  // and an expired ticket both give no row and thus the same refusal.
  const auto key =
      _database.QueryInteger("SELECT player FROM tickets WHERE digest = ? AND expires > ?", Digest(ticket), now);
  if (!key) throw Refusal(ErrorCode::NotAuthenticated, "the ticket is missing, unknown or expired");
  return OpenAccount(*key);
}

nlohmann::json Accounts::LoginWithCustomId(const Call& call) { return Login(call, CustomIdentity(call)); }

nlohmann::json Accounts::LoginWithToken(const Call& call, std::string_view provider) {
  return Login(call, ProvenIdentity(call, provider));
}

nlohmann::json Accounts::LinkCustomId(const Call& call) {
  const Identity identity = CustomIdentity(call);
  CheckUnclaimed(call, identity, ErrorCode::LinkedIdentifierAlreadyClaimed);
  // Earlier custom ids of the account stay linked, unlike the social identity in LinkSocial.
  Attach(call.Caller.Title, identity, call.Caller.Key);
  return nlohmann::json::object();
}

nlohmann::json Accounts::LinkSocial(const Call& call) {
  const Identity identity = ProvenIdentity(call, SocialProvider);
  CheckUnclaimed(call, identity, ErrorCode::LinkedAccountAlreadyClaimed);
  // Keeps the account at one social user. It comes after the check, so that a refused link leaves
  // the old one in place.
  _database.Execute("DELETE FROM links WHERE player = ? AND kind = ?", call.Caller.Key, identity.Kind);
  Attach(call.Caller.Title, identity, call.Caller.Key);
  return nlohmann::json::object();
}

nlohmann::json Accounts::UpdateDisplayName(const Call& call) {
  const std::string& name = call.Input.Name("displayName");
  if (HasHiddenCharacters(name)) {
    Arguments::Refuse("displayName", "free of invisible and direction-changing characters");
  }
  _database.Execute("UPDATE players SET display_name = ? WHERE key = ?", name, call.Caller.Key);
  return nlohmann::json::object();
}

nlohmann::json Accounts::UpdateAvatarUrl(const Call& call) {
  const std::string& url = call.Input.Text("imageUrl", 1, MaxUrlBytes);
  const auto address = ReadWebAddress(url);
  // The database is asked about the caller's own picture only when the address parsed but is not
  // public.
  if (!address || !(address->IsPublic || IsOwnPicture(address->Path, call))) {
    Arguments::Refuse("imageUrl", "an http or https address of a public host");
  }
  _database.Execute("UPDATE players SET avatar_url = ? WHERE key = ?", url, call.Caller.Key);
  return nlohmann::json::object();
}

nlohmann::json Accounts::GetPlayerProfile(const Call& call) {
  CheckAsksForSelf(call);
  nlohmann::json profile = {{"playerId", call.Caller.Id}, {"displayName", nullptr}};
  // Rows without a name are filtered out here, so Text never meets a null and the profile keeps
  // its null displayName.
  Rows row =
      _database.Query("SELECT display_name FROM players WHERE key = ? AND display_name NOT NULL", call.Caller.Key);
  if (row.Next()) profile["displayName"] = row.Text(0);
  return profile;
}

nlohmann::json Accounts::GetPlayerCombinedInfo(const Call& call) {
  CheckAsksForSelf(call);
  nlohmann::json info = {{"playerId", call.Caller.Id}};
  // Custom ids are not kept, so the caller names one and gets it back if the account carries it.
  if (call.Input.Has("customId") && OwnerOf(call.Caller.Title, CustomIdentity(call)) == call.Caller.Key) {
    info["deviceId"] = info["customId"] = call.Input.Secret("customId");
  }
  Rows social =
      _database.Query("SELECT identity FROM links WHERE player = ? AND kind = ?", call.Caller.Key, SocialProvider);
  // The key is left out when there is no social link, whereas GetPlayerProfile sends a null for a
  // missing name.
  if (social.Next()) info["socialId"] = social.Text(0);
  return {{"accountInfo", info}};
}

// Kind is only a view: here of a constant, in ProvenIdentity of the caller's argument, which the
// Identity must not outlive.
Accounts::Identity Accounts::CustomIdentity(const Call& call) {
  return {CustomKind, Digest(call.Input.Secret("customId"))};
}

Accounts::Identity Accounts::ProvenIdentity(const Call& call, std::string_view provider) {
  return {provider, _providers.Verify(provider, call.Input.Secret("token"), call.Now)};
}

// Identities are looked up within a title, so one device or social user can have a separate
// account in each.
std::optional<std::int64_t> Accounts::OwnerOf(std::string_view title, const Identity& identity) {
  return _database.QueryInteger("SELECT player FROM links WHERE title = ? AND kind = ? AND identity = ?", title,
                                identity.Kind, identity.Value);
}

Player Accounts::OpenAccount(std::int64_t key) {
  Rows row = _database.Query("SELECT id, title, state FROM players WHERE key = ?", key);
  // A ticket or link may still point to a player whose row is gone; that counts as deleted.
  CheckOpen(row.Next() ? row.Text(2) : "deleted");
  return {key, row.Text(0), row.Text(1)};
}

nlohmann::json Accounts::Login(const Call& call, const Identity& identity) {
  const std::string& title = call.Input.Text("titleId", 1, MaxTitleBytes);
  const bool mayCreate = call.Input.Flag("createAccount");
  auto key = OwnerOf(title, identity);
  const bool isNew = !key;
  if (isNew) {
    if (!mayCreate) throw Refusal(ErrorCode::AccountNotFound, "no account has this identity");
    // Taken before the insert, so that an address over its quota leaves no account behind. Logins
    // to existing accounts do not use the quota.
    _newAccounts.Take(call.Address, 1, call.Now);
    _database.Execute("INSERT INTO players (id, title) VALUES (?, ?)", NewPublicId(), title);
    key = _database.LastInsertedRow();
    Attach(title, identity, *key);
  }
  // A new account is checked too: the insert names no state, so this reads the table's default.
  const Player player = OpenAccount(*key);
  const std::string ticket = NewSecret();
  _database.Execute("DELETE FROM tickets WHERE expires <= ?", call.Now);
  // The plain ticket exists only in the reply; from the stored digest it cannot be handed out
  // again.
  _database.Execute("INSERT INTO tickets VALUES (?, ?, ?)", Digest(ticket), player.Key, call.Now + TicketLife);
  return {{"playerId", player.Id}, {"newlyCreated", isNew}, {"ticket", ticket}};
}

void Accounts::CheckUnclaimed(const Call& call, const Identity& identity, ErrorCode whenClaimed) {
  const bool force = call.Input.Flag("forceLink");
  const auto owner = OwnerOf(call.Caller.Title, identity);
  // Linking an identity the caller already has passes, so a repeated request succeeds. With
  // forceLink the identity may be taken from another account, which Attach then does.
  if (owner && owner != call.Caller.Key && !force) throw Refusal(whenClaimed, "another account has this identity");
}

void Accounts::Attach(std::string_view title, const Identity& identity, std::int64_t player) {
  // A plain INSERT would fail on an identity that is already linked; REPLACE gives the row to the
  // new player.
  _database.Execute("INSERT OR REPLACE INTO links VALUES (?, ?, ?, ?)", title, identity.Kind, identity.Value, player);
}

}  // namespace backend
