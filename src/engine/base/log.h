// The log. Any thread may write to it.
//
// `LogError` is for things that go wrong outside the program (a full disk, a dead server). `LogBug` is for things that
// only a programming error can cause: the game goes on, but every driven test fails on one.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Bug };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Sends all further lines to `sink`. Without one, errors and bugs go to standard error.
void SetLogSink(LogSink sink);

// A second listener beside the sink, for tests; an empty one removes it.
void SetLogWatcher(LogSink watcher);

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogBug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Bug, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine
