#include "core/progress/countdown_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace core {
namespace {

int SecondOfDay(double seconds) { return static_cast<int>(std::fmod(std::max(seconds, 0.0), 24 * 3600)); }

}  // namespace

std::string HoursMinutesSeconds(double seconds) {
  return fmt::format("{:02}:{}", SecondOfDay(seconds) / 3600, MinutesSeconds(seconds));
}

std::string MinutesSeconds(double seconds) {
  return fmt::format("{:02}:{:02}", SecondOfDay(seconds) / 60 % 60, SecondOfDay(seconds) % 60);
}

}  // namespace core
