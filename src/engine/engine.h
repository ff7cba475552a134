// The frame loop. One engine runs at a time; everything static in `engine` belongs to it and ends with it.
//
// A frame: input and service answers; scene changes; physics steps (fixed update, then contacts); update; delayed calls
// and routines; tweens; late update; late tweens. Layout and drawing are separate and optional (`Renderer`).
#pragma once

#include "engine/scene/scene.h"
#include "engine/time/time_source.h"

namespace engine {

class Engine : public Entity {
 public:
  // `time` must outlive the engine.
  Engine(const TimeSource& time, SceneCatalog scenes);
  ~Engine() override;

  // Advances by the time that has passed since the last frame. Does nothing in the background.
  void RunFrame();

  void SetInBackground(bool background);
  bool IsInBackground() const { return _inBackground; }

  // How often the window's loop runs a frame.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  double _lastFrameAt;
  bool _inBackground = false;
};

}  // namespace engine
