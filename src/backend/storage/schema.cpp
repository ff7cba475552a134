/*
 * Brings a database up to the current table layout, one version step at a time. SQLite's
 * user_version records how far a file has come, and each step's script sets the number it reaches.
 * EnsureSchema reads that number once and runs the missing steps in order.
 */
#include "backend/storage/schema.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/protocol/names.h"
#include "backend/storage/database.h"

namespace backend {
namespace {

// The highest version accepted here. A further step has to raise this and set the same
// user_version in its own script.
constexpr int SchemaVersion = 2;

// Times are seconds, and days are days, since 1970 in UTC. A `digest` stands for a secret that is not kept.
constexpr Sql Tables = R"(
  CREATE TABLE players (
    key INTEGER PRIMARY KEY,
    id TEXT NOT NULL UNIQUE,
    title TEXT NOT NULL,
    state TEXT NOT NULL DEFAULT 'active',
    display_name TEXT,
    avatar_url TEXT);

  CREATE TABLE links (
    title TEXT NOT NULL,
    kind TEXT NOT NULL,
    identity TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    PRIMARY KEY (title, kind, identity)) WITHOUT ROWID;
  CREATE INDEX links_by_player ON links (player, kind);

  CREATE TABLE tickets (
    digest TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    expires INTEGER NOT NULL) WITHOUT ROWID;
  CREATE INDEX tickets_by_expiry ON tickets (expires);

  CREATE TABLE users (
    id TEXT PRIMARY KEY,
    provider TEXT NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    passphrase_hash TEXT NOT NULL,
    UNIQUE (provider, name));

  CREATE TABLE tokens (
    digest TEXT PRIMARY KEY,
    user TEXT NOT NULL REFERENCES users,
    renewable INTEGER NOT NULL,
    expires INTEGER NOT NULL) WITHOUT ROWID;
  CREATE INDEX tokens_by_expiry ON tokens (expires);

  CREATE TABLE entries (
    day INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    segment INTEGER NOT NULL,
    score INTEGER NOT NULL DEFAULT 0,
    turn INTEGER NOT NULL DEFAULT 0,
    collected INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (day, player)) WITHOUT ROWID;

  CREATE TABLE turns (last INTEGER NOT NULL);
  INSERT INTO turns VALUES (0);

  CREATE TABLE saved_games (
    player INTEGER NOT NULL REFERENCES players,
    name TEXT NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (player, name));

  CREATE TABLE remote_settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);

  PRAGMA user_version = 1;
)";

// Sign-in names are found by their folded form. Names that were two users before are found first by their own
// spelling, so that each still signs in to its own user.
constexpr Sql FoldedNames = R"(
  ALTER TABLE users ADD COLUMN folded TEXT;
  CREATE INDEX users_by_folded_name ON users (provider, folded);
  PRAGMA user_version = 2;
)";

// Expects to run inside the caller's transaction. The script goes first, because the UPDATE below
// names the column that it adds.
void FoldNames(Database& database) {
  database.ExecuteScript(FoldedNames);
  std::vector<std::pair<std::string, std::string>> users;
  // All users are read into memory first, so the updates do not change the table while the query
  // is still stepping through it.
  Rows rows = database.Query("SELECT id, name FROM users");
  while (rows.Next()) users.emplace_back(rows.Text(0), rows.Text(1));
  for (const auto& [id, name] : users) {
    database.Execute("UPDATE users SET folded = ? WHERE id = ?", FoldedName(name), id);
  }
}

}  // namespace

// An empty file reads 0: Tables takes it to 1 and, as `version` still holds 0, FoldNames then
// takes it to 2. A file at 1 gets only FoldNames, one at 2 gets neither, and one at 3 throws.
void EnsureSchema(Database& database) {
  const auto version = database.QueryInteger("PRAGMA user_version").value_or(0);
  if (version > SchemaVersion) throw std::runtime_error("the database was written by a newer version");
  // The version number commits together with the tables, so a failed step leaves the file at its
  // previous version. If FoldNames fails on a new file, the tables stay at 1 and the next call
  // resumes from there.
  if (version == 0) database.Transact([&] { database.ExecuteScript(Tables); });
  if (version < 2) database.Transact([&] { FoldNames(database); });
}

}  // namespace backend
