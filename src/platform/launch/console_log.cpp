/*
 * Gives the engine's log a sink that prints to standard error, coloured by level, and takes it
 * away again on destruction. The sink's closure shares ownership of the logger, so no member has
 * to hold it.
 */
#include "platform/launch/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

#include "engine/base/log.h"

namespace platform {
namespace {

// In the order of engine::LogLevel.
constexpr std::array Levels = {spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};

}  // namespace

ConsoleLog::ConsoleLog(bool errorsOnly) {
  auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger->set_pattern("%T.%e %^%l%$ %v");
  logger->set_level(errorsOnly ? spdlog::level::err : spdlog::level::info);
  engine::SetLogSink([logger](engine::LogLevel level, std::string_view line) {
    // at() throws on a level outside the table.
    logger->log(Levels.at(static_cast<size_t>(level)), spdlog::string_view_t(line));
  });
}

ConsoleLog::~ConsoleLog() { engine::SetLogSink(nullptr); }

}  // namespace platform
