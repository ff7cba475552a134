// The one place that real time, wall-clock time, the time zone and the random seed come from.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/time/date_time.h"

namespace engine {

class TimeSource {
 public:
  virtual ~TimeSource() = default;

  // Seconds since some fixed moment; never goes back.
  virtual double Seconds() const = 0;
  // Safe on any thread.
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC at that moment.
  virtual TimeSpan ZoneOffset(DateTime moment) const = 0;
  virtual std::uint64_t Seed() const = 0;
};

class SystemTimeSource : public TimeSource {
 public:
  double Seconds() const override;
  DateTime UtcNow() const override;
  TimeSpan ZoneOffset(DateTime moment) const override;
  std::uint64_t Seed() const override;
};

// Stands still until it is advanced.
class VirtualTimeSource : public TimeSource {
 public:
  VirtualTimeSource(DateTime now, std::uint64_t seed) : _now(now), _seed(seed) {}

  void Advance(double seconds);
  // Moves the wall clock alone, as a user who sets the date does.
  void SetUtcNow(DateTime now) { _now = now; }

  double Seconds() const override { return _seconds; }
  DateTime UtcNow() const override { return _now; }
  TimeSpan ZoneOffset(DateTime) const override { return Zone; }
  std::uint64_t Seed() const override { return _seed; }

  TimeSpan Zone{};

 private:
  std::atomic<DateTime> _now;
  std::uint64_t _seed;
  double _seconds = 0;
};

}  // namespace engine
