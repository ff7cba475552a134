/*
 * Hands each line to the watcher and then to the sink, one line at a time under a single mutex.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink currentSink;
LogSink currentWatcher;

}  // namespace

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(logMutex);
  currentSink = std::move(sink);
}

void SetLogWatcher(LogSink watcher) {
  const std::lock_guard lock(logMutex);
  currentWatcher = std::move(watcher);
}

void WriteLog(LogLevel level, std::string_view line) {
  // Held during both calls, so neither listener may log or replace a listener: the mutex is not
  // recursive.
  const std::lock_guard lock(logMutex);
  if (currentWatcher) currentWatcher(level, line);
  if (currentSink) {
    currentSink(level, line);
  } else if (level >= LogLevel::Error) {
    fmt::print(stderr, "{}\n", line);
  }
}

}  // namespace engine
