/*
 * Formats countdowns by reducing the time to whole seconds within one day and splitting those into
 * fields.
 */
#include "core/progress/countdown_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace core {
namespace {

// For example, 90061 seconds is a day and 3661 seconds, which reads "01:01:01". Exactly 24 hours
// becomes 0.
int SecondOfDay(double seconds) { return static_cast<int>(std::fmod(std::max(seconds, 0.0), 24 * 3600)); }

}  // namespace

std::string HoursMinutesSeconds(double seconds) {
  return fmt::format("{:02}:{}", SecondOfDay(seconds) / 3600, MinutesSeconds(seconds));
}

std::string MinutesSeconds(double seconds) {
  return fmt::format("{:02}:{:02}", SecondOfDay(seconds) / 60 % 60, SecondOfDay(seconds) % 60);
}

std::string UntilUtcMidnight() {
  const engine::DateTime now = engine::Time::UtcNow();
  return HoursMinutesSeconds(engine::ToSeconds(engine::StartOfDay(now) + std::chrono::days(1) - now));
}

}  // namespace core
