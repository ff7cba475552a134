#include "backend/storage/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace backend {
namespace {

// How long to wait for an operator's sqlite3 shell to let go of the file.
constexpr int BusyMilliseconds = 2000;

[[noreturn]] void Fail(sqlite3* connection) {
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

}  // namespace

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

bool Rows::Next() {
  const int result = sqlite3_step(_statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const { return sqlite3_column_int64(_statement.get(), column); }

std::string Rows::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
  if (!bytes) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

std::optional<std::string> Rows::OptionalText(int column) const {
  if (sqlite3_column_type(_statement.get(), column) == SQLITE_NULL) return std::nullopt;
  return Text(column);
}

void Rows::Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(_statement.get(), index, value)); }

void Rows::Bind(int index, std::chrono::sys_seconds value) { Bind(index, value.time_since_epoch().count()); }

void Rows::Bind(int index, std::string_view value) {
  Check(sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, Blob value) {
  Check(sqlite3_bind_blob64(_statement.get(), index, value.Bytes.data(), value.Bytes.size(), SQLITE_TRANSIENT));
}

void Rows::Check(int result) const {
  if (result != SQLITE_OK) Fail(sqlite3_db_handle(_statement.get()));
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, Opening opening) {
  sqlite3* connection = nullptr;
  const int flags = opening == Opening::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  _connection.reset(connection);
  if (result != SQLITE_OK) Fail(connection);
  sqlite3_busy_timeout(connection, BusyMilliseconds);
  // A reader keeps SQLite's default of 2 MB of pages: it reads a few rows at a time.
  _readOnly = opening == Opening::ReadOnly;
  if (_readOnly) return;
  // A commit is in the log before it is acknowledged, so it outlives the process however that ends. Up to 64 MiB
  // of pages stay in memory: the boards of 100,000 players are read without the disk, and a small database costs
  // no more than its size.
  ExecuteScript(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; PRAGMA cache_size = -65536");
}

void Database::ExecuteScript(Sql sql) {
  if (sqlite3_exec(_connection.get(), sql.Text, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(_connection.get());
}

std::int64_t Database::LastInsertedRow() const { return sqlite3_last_insert_rowid(_connection.get()); }

void Database::HearCommits(std::function<void(int logPages)> committed) {
  _committed = std::move(committed);
  sqlite3_wal_hook(
      _connection.get(),
      [](void* database, sqlite3*, const char*, int logPages) {
        const auto& committed = static_cast<Database*>(database)->_committed;
        if (committed) committed(logPages);
        return SQLITE_OK;
      },
      this);
}

void Database::CopyLog() {
  const int result = sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (result != SQLITE_OK && result != SQLITE_BUSY) Fail(_connection.get());
}

sqlite3_stmt* Database::Prepare(Sql sql) {
  auto& cached = _statements[sql.Text];
  if (cached) return cached.get();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_connection.get(), sql.Text, -1, &statement, nullptr) != SQLITE_OK) Fail(_connection.get());
  cached.reset(statement);
  return statement;
}

void Database::RollBack() {
  // Fails only when SQLite has already rolled back by itself.
  sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace backend
