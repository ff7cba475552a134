// Resets static state when the engine shuts down, so that one process can launch the game again.
//
//   namespace { bool seen; const engine::OnShutdown forget([] { seen = false; }); }
#pragma once

#include <functional>

namespace engine {

class OnShutdown {
 public:
  // Declare one at namespace scope beside the state. `reset` runs at every shutdown, after all objects are gone.
  explicit OnShutdown(std::function<void()> reset);

  static void RunAll();
};

}  // namespace engine
