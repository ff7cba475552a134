/*
 * Lists, reads, stores and deletes saved games, which are base64 on the wire and plain bytes in
 * the database. Each query is bound to the caller's key, so a name means something only within one
 * account. A commit passes its checks on size and number before it is charged and stored.
 */
#include "backend/content/saved_games.h"

#include <nlohmann/json.hpp>

#include "backend/accounts/attempt_limits.h"
#include "backend/protocol/base64.h"
#include "backend/protocol/refusal.h"
#include "backend/storage/database.h"

namespace backend {
namespace {

constexpr std::size_t MaxNameBytes = 64;
// Counts decoded bytes; the base64 text that carries them is about a third longer.
constexpr std::size_t MaxSavedGameBytes = std::size_t{1} << 20;
constexpr int MaxSavedGames = 4;

const std::string& NameOf(const Call& call) { return call.Input.Text("name", 1, MaxNameBytes); }

}  // namespace

nlohmann::json ListSavedGames(Database& database, const Call& call) {
  auto names = nlohmann::json::array();
  Rows rows = database.Query("SELECT name FROM saved_games WHERE player = ? ORDER BY name", call.Caller.Key);
  while (rows.Next()) names.push_back(rows.Text(0));
  return {{"names", names}};
}

nlohmann::json ReadSavedGame(Database& database, const Call& call) {
  Rows row =
      database.Query("SELECT data FROM saved_games WHERE player = ? AND name = ?", call.Caller.Key, NameOf(call));
  return {{"data", row.Next() ? ToBase64(row.Text(0)) : ""}};
}

nlohmann::json CommitSavedGame(Database& database, AddressQuota& bytes, const Call& call) {
  const std::string& name = NameOf(call);
  const auto data = FromBase64(call.Input.Text("data", 0, MaxRequestBytes));
  if (!data) Arguments::Refuse("data", "base64");
  if (data->size() > MaxSavedGameBytes) throw Refusal(ErrorCode::TooLarge, "a saved game holds at most 1 MiB");
  // The game being replaced is not counted: an account with four can overwrite any of them, but a
  // fifth name finds four others and is refused.
  const auto others =
      database.QueryInteger("SELECT count(*) FROM saved_games WHERE player = ? AND name != ?", call.Caller.Key, name);
  if (others >= MaxSavedGames) throw Refusal(ErrorCode::TooLarge, "the account has too many saved games");
  // Charged after the checks above, so a commit that they refuse costs the address nothing.
  bytes.Take(call.Address, static_cast<std::int64_t>(data->size()), call.Now);
  database.Execute("INSERT OR REPLACE INTO saved_games VALUES (?, ?, ?)", call.Caller.Key, name, Blob{*data});
  return nlohmann::json::object();
}

nlohmann::json DeleteSavedGame(Database& database, const Call& call) {
  // Deleting a name that does not exist gives the same empty answer, so a repeated call does no
  // harm.
  database.Execute("DELETE FROM saved_games WHERE player = ? AND name = ?", call.Caller.Key, NameOf(call));
  return nlohmann::json::object();
}

}  // namespace backend
