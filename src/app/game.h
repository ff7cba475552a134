// One launch of the game, without a window: the platform, the engine on top of it, and the first scene.
// The program and the test driver each run its frames in their own way.
#pragma once

#include "app/scenes.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace app {

class Game {
 public:
  // Throws one line for the user when it cannot start. Ending it quits the way closing the window does.
  Game(const platform::Options& options, const engine::TimeSource& time, engine::SceneCatalog scenes = FindScene);

  engine::Engine& Engine() { return _engine; }

 private:
  platform::Platform _platform;
  engine::Engine _engine;
};

}  // namespace app
