#include "backend/storage/log_copier.h"

#include <spdlog/spdlog.h>

namespace backend {
namespace {

// SQLite's own threshold: about 4 MB of pages.
constexpr int LongLogPages = 1000;
// The log starts anew only once a write begins with all of it copied, which a copy beside the writes seldom
// reaches while they go on, so at this length the writer copies the rest itself, in its turn: little is left by
// then, and the log on disk stays below about 70 MB.
constexpr int MostLogPages = 16000;

}  // namespace

LogCopier::LogCopier(Database& writer, const std::filesystem::path& file)
    : _writer(writer), _copier(file), _thread([this](std::stop_token stop) { CopyWhenDue(stop); }) {
  _writer.HearCommits([this](int logPages) {
    if (logPages >= MostLogPages) {
      Copy(_writer);
      return;
    }
    if (logPages < LongLogPages) return;
    {
      const std::scoped_lock lock(_mutex);
      _isDue = true;
    }
    _due.notify_one();
  });
}

LogCopier::~LogCopier() {
  _writer.HearCommits(nullptr);
  _thread.request_stop();
  _thread.join();
}

void LogCopier::CopyWhenDue(std::stop_token stop) {
  while (true) {
    {
      std::unique_lock lock(_mutex);
      if (!_due.wait(lock, stop, [this] { return _isDue; })) return;
      _isDue = false;
    }
    Copy(_copier);
  }
}

void LogCopier::Copy(Database& connection) {
  try {
    connection.CopyLog();
  } catch (const std::exception& failure) {
    // The log grows meanwhile, and the next long one tries again.
    spdlog::error("[Backend] {}", failure.what());
  }
}

}  // namespace backend
