// Copies the write-ahead log into the database file on a thread of its own once the log is long, in place of
// the commit that makes it long, which would otherwise copy it and wait for the disk twice while every other
// write waits for its turn. Neither reads nor writes wait for the copy, and a commit is as safe as before: it
// is in the log. Takes over the writer's checkpoints for its whole life, which must end before the writer's.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "backend/storage/database.h"

namespace backend {

class LogCopier {
 public:
  LogCopier(Database& writer, const std::filesystem::path& file);
  ~LogCopier();
  LogCopier(const LogCopier&) = delete;
  LogCopier& operator=(const LogCopier&) = delete;

 private:
  void CopyWhenDue(std::stop_token stop);
  // Never throws, for it is called from within SQLite.
  static void Copy(Database& connection);

  Database& _writer;
  Database _copier;
  std::mutex _mutex;
  std::condition_variable_any _due;
  bool _isDue = false;
  std::jthread _thread;
};

}  // namespace backend
