// A thin owner of one connection to an SQLite file in WAL mode. Not thread-safe. Failures throw std::runtime_error.
// SQL can only be a literal, so every value reaches a statement as a bound parameter. One connection writes; others
// may only read (storage/reading_connections.h), and in WAL mode neither waits for the other.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

struct Sql {
  consteval Sql(const char* text) : Text(text) {}
  const char* Text;
};

struct Blob {
  std::string_view Bytes;
};

// The rows of one query. The same SQL must not run again while its Rows is alive.
class Rows {
 public:
  bool Next();
  std::int64_t Integer(int column) const;
  // Also reads blobs.
  std::string Text(int column) const;
  std::optional<std::string> OptionalText(int column) const;

 private:
  friend class Database;
  struct Reset {
    void operator()(sqlite3_stmt* statement) const;
  };

  explicit Rows(sqlite3_stmt* statement) : _statement(statement) {}
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::chrono::sys_seconds value);
  void Bind(int index, std::string_view value);
  void Bind(int index, Blob value);
  void Check(int result) const;

  std::unique_ptr<sqlite3_stmt, Reset> _statement;
};

class Database {
 public:
  enum class Opening { ReadWrite, ReadOnly };

  // A file opened to be read only must already be in WAL mode, as the one connection that writes leaves it.
  explicit Database(const std::filesystem::path& file, Opening opening = Opening::ReadWrite);

  template <class... Values>
  [[nodiscard]] Rows Query(Sql sql, const Values&... values) {
    Rows rows(Prepare(sql));
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, values), ...);
    return rows;
  }

  template <class... Values>
  void Execute(Sql sql, const Values&... values) {
    Query(sql, values...).Next();
  }

  // The first column of the first row, if there is one.
  template <class... Values>
  std::optional<std::int64_t> QueryInteger(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
  }

  void ExecuteScript(Sql sql);
  std::int64_t LastInsertedRow() const;

  // In place of SQLite's own checkpoint in the commit that makes the log long: `committed` hears the log's
  // length in pages after each commit, on the committing thread, and must be quick. Nothing restores SQLite's,
  // and a connection that hears its commits must not be moved.
  void HearCommits(std::function<void(int logPages)> committed);
  // Copies what it can of the log into the file, waiting for no reader and no writer.
  void CopyLog();

  // Runs `work` and commits, or rolls back when either throws. A connection that writes takes the write lock at
  // the start, waiting for it as long as any statement would: a transaction that read first and then found the
  // lock taken, if only for a moment by a reader or the log's copier, would fail at once.
  template <class Work>
  void Transact(Work work) {
    if (_readOnly) {
      Execute("BEGIN");
    } else {
      Execute("BEGIN IMMEDIATE");
    }
    try {
      work();
      Execute("COMMIT");
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(Sql sql);
  void RollBack();

  std::unique_ptr<sqlite3, Close> _connection;
  bool _readOnly = false;
  std::function<void(int logPages)> _committed;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

}  // namespace backend
