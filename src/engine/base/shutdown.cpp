/*
 * Collects reset callbacks during static initialisation and runs them in the order they were
 * registered.
 */
#include "engine/base/shutdown.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, since registrations in other source files may run before this file's
  // statics are set up.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

OnShutdown::OnShutdown(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void OnShutdown::RunAll() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace engine
