// Draws a frame: the canvases behind the world, the world through the main camera, then the other canvases.
// It needs a current graphics context for its whole life. The game runs the same without one.
#pragma once

#include <memory>

#include "engine/render/picture.h"

namespace engine {

class Device;

class Renderer {
 public:
  Renderer();
  ~Renderer();

  void Draw();
  // Once the first frame is shown: what it could do without and what would otherwise hold up a later scene.
  void FinishLaunch();
  // The whole window as it was last drawn. Call it before the window is presented.
  Bitmap Capture() const;
  // Of the last frame.
  int DrawCalls() const;

 private:
  class Target;

  void DrawLayers(Vec2 size);

  std::unique_ptr<Device> _device;
  // Only while the quality level asks for multisampling or fewer pixels than the window has.
  std::unique_ptr<Target> _multisampled;
  std::unique_ptr<Target> _offscreen;
};

}  // namespace engine
