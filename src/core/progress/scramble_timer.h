// The lock that follows the last scramble run of a series. It runs on the wall clock, so it survives a restart.
#pragma once

#include <optional>
#include <string>

#include "core/progress/saved_form_fwd.h"
#include "engine/time/date_time.h"

namespace core {

class ScrambleTimer {
 public:
  void StartTimer();

  // As "02:59:58"; empty when no lock runs.
  std::string RemainingTime() const;

  // True once, on the first call after the lock has ended.
  bool IsFinished();

 private:
  friend struct SavedForm<ScrambleTimer>;

  std::optional<engine::DateTime> _final;
};

}  // namespace core
