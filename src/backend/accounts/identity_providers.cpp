/*
 * Signs users in by name and passphrase, makes a user of an unknown name, and resolves the tokens
 * handed out to them. Sign-in goes from input checks and limits to a short transaction for the
 * lookup, then the hash outside any transaction, then a second transaction that stores and issues.
 * The tokens table holds digests, so the clear token appears just in the answer. The other calls
 * share one lookup, which ties a token to its provider and its expiry.
 */
#include "backend/accounts/identity_providers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/accounts/attempt_limits.h"
#include "backend/accounts/passphrase_queue.h"
#include "backend/accounts/secrets.h"
#include "backend/protocol/names.h"
#include "backend/protocol/refusal.h"
#include "backend/storage/database.h"

namespace backend {
namespace {

constexpr std::chrono::days SignInTokenLife{90};
constexpr std::chrono::days IdentityTokenLife{7};
constexpr std::size_t MaxFieldBytes = 1024;

std::string_view ProviderOf(const Call& call) {
  const std::string& provider = call.Input.Text("provider", 0, MaxFieldBytes);
  if (provider != SocialProvider && provider != PlatformProvider) Arguments::Refuse("provider", "social or platform");
  return provider;
}

const std::string& PassphraseOf(const Call& call) {
  const std::string& passphrase = call.Input.Text("passphrase", 0, MaxFieldBytes);
  if (IsValidPassphrase(passphrase)) return passphrase;
  Arguments::Refuse("passphrase", fmt::format("{} to {} characters", MinPassphraseCharacters, MaxPassphraseCharacters));
}

// Serves both a wrong passphrase and a new name that another sign-in claimed first.
Refusal NameTaken() { return {ErrorCode::WrongPassphrase, "that name is in use with another passphrase"}; }

}  // namespace

nlohmann::json IdentityProviders::SignIn(const Call& call, const Exclusively& exclusively) {
  const std::string_view provider = ProviderOf(call);
  const std::string& name = call.Input.Name("name");
  const std::string& passphrase = PassphraseOf(call);

  // An early look that reserves nothing: the queue may fill up afterwards, so Matches or Hash
  // below can still throw Busy.
  if (_passphrases.TurnsAway(call.Address)) throw PassphraseQueue::Busy();
  std::optional<User> known;
  exclusively([&] { known = FindUser(provider, name); });
  if (known) {
    // Checked before the costly hash, and whether or not the passphrase is right: a guess learns nothing.
    PassphraseBackoff::Attempt attempt = _backoff.Begin(known->Id, call.Address, call.Now);
    // When this throws Busy, the attempt ends with neither Failed nor Succeeded called, so it does
    // not count against the user.
    if (!_passphrases.Matches(known->PassphraseHash, passphrase, call.Address)) {
      attempt.Failed();
      throw NameTaken();
    }
    attempt.Succeeded();
  } else {
    // Checked for new names alone, so a user already stored under such a name can still sign in.
    if (HasHiddenCharacters(name)) Arguments::Refuse("name", "free of invisible and direction-changing characters");
    // Taken before the hash, so that an address over its quota costs no hashing.
    _newUsers.Take(call.Address, 1, call.Now);
  }
  const User user = known ? *known : User{NewPublicId(), name, _passphrases.Hash(passphrase, call.Address)};

  nlohmann::json answer;
  exclusively([&] {
    if (!known) {
      // Somebody may have taken the name while the passphrase was being hashed.
      if (FindUser(provider, name)) throw NameTaken();
      _database.Execute("INSERT INTO users VALUES (?, ?, ?, ?, ?)", user.Id, provider, user.Name, user.PassphraseHash,
                        FoldedName(user.Name));
    }
    // In the same transaction as the insert, so a new user is stored together with its first
    // token.
    answer = Issue(user, true, call.Now);
  });
  return answer;
}

nlohmann::json IdentityProviders::GetIdentity(const Call& call) {
  const User user = UserOfToken(ProviderOf(call), call.Input.Secret("token"), call.Now);
  return {{"userId", user.Id}, {"name", user.Name}};
}

nlohmann::json IdentityProviders::IssueIdentityToken(const Call& call) {
  const std::string& token = call.Input.Secret("token");
  const User user = UserOfToken(ProviderOf(call), token, call.Now);
  // UserOfToken has already thrown for an unknown or expired token, so what fails here is a token
  // issued with renewable false. A trade leaves the old token in place and does not extend it: a
  // sign-in token traded on day 89 gives one that lasts until day 96.
  if (_database.QueryInteger("SELECT renewable FROM tokens WHERE digest = ?", Digest(token)) != 1) {
    throw Refusal(ErrorCode::InvalidToken, "an identity token cannot be traded for another");
  }
  return Issue(user, false, call.Now);
}

std::string IdentityProviders::Verify(std::string_view provider, std::string_view token, std::chrono::sys_seconds now) {
  return UserOfToken(provider, token, now).Id;
}

// Names match in folded form. Where several stored names fold alike, the exact spelling sorts
// first, and without one the oldest row wins.
std::optional<IdentityProviders::User> IdentityProviders::FindUser(std::string_view provider, std::string_view name) {
  Rows row = _database.Query(
      "SELECT id, name, passphrase_hash FROM users WHERE provider = ? AND folded = ? "
      "ORDER BY name = ? COLLATE BINARY DESC, rowid LIMIT 1",
      provider, FoldedName(name), name);
  if (!row.Next()) return std::nullopt;
  return User{row.Text(0), row.Text(1), row.Text(2)};
}

// A token that expires exactly at `now` is refused, in step with the deletion in Issue. The user
// comes back without a passphrase hash.
IdentityProviders::User IdentityProviders::UserOfToken(std::string_view provider, std::string_view token,
                                                       std::chrono::sys_seconds now) {
  Rows row = _database.Query(
      "SELECT id, name FROM tokens JOIN users ON id = user WHERE digest = ? AND provider = ? AND expires > ?",
      Digest(token), provider, now);
  if (!row.Next()) throw Refusal(ErrorCode::InvalidToken, "the token is unknown or has expired");
  return {row.Text(0), row.Text(1), {}};
}

nlohmann::json IdentityProviders::Issue(const User& user, bool renewable, std::chrono::sys_seconds now) {
  const std::string token = NewSecret();
  // Clears the expired tokens of all users, so the table does not keep growing with dead ones.
  _database.Execute("DELETE FROM tokens WHERE expires <= ?", now);
  _database.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?)", Digest(token), user.Id, renewable,
                    now + (renewable ? SignInTokenLife : IdentityTokenLife));
  return {{"token", token}, {"userId", user.Id}, {"name", user.Name}};
}

}  // namespace backend
