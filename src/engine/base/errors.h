// What happens when game code throws.
#pragma once

#include <stdexcept>

#include "engine/base/log.h"

namespace engine {

// The game cannot go on (a missing asset, no graphics). It passes every guard; `main` prints its one line and exits.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one callback of the frame loop. Anything else it throws is logged as a bug and costs only that callback.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    LogBug("{}", error.what());
  }
}

}  // namespace engine
