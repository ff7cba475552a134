/*
 * Reads real time, the local zone and a random seed from the system, and moves the virtual clock
 * on by hand.
 */
#include "engine/time/time_source.h"

#include <ctime>
#include <random>

namespace engine {

double SystemTimeSource::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemTimeSource::UtcNow() const { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

TimeSpan SystemTimeSource::ZoneOffset(DateTime moment) const {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
  std::tm local{};
  // The offset is looked up for this moment, not for today, so summer and winter dates can differ;
  // a failed lookup counts as UTC.
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

std::uint64_t SystemTimeSource::Seed() const {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

void VirtualTimeSource::Advance(double seconds) {
  _seconds += seconds;
  _now = _now.load() + FromSeconds(seconds);
}

}  // namespace engine
