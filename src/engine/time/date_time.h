// Wall-clock moments, as std::chrono types with a resolution of 100 ns: years 1 to 9999 fit.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A moment in UTC, counted from 1970.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime EarliestDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

constexpr double ToSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

constexpr TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

constexpr DateTime StartOfDay(DateTime moment) { return std::chrono::floor<std::chrono::days>(moment); }

constexpr std::chrono::year_month_day DateOf(DateTime moment) { return std::chrono::floor<std::chrono::days>(moment); }

}  // namespace engine
