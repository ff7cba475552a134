// Draws a frame: the canvases behind the world, the world through the main camera, then the other canvases.
// It needs a current graphics context for its whole life. The game runs the same without one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/picture.h"

namespace engine {

class Device;

class Renderer {
 public:
  // `savedPrograms` is what `ProgramsToSave` gave in an earlier run, if anything: it spares the launch the shader
  // compiler.
  explicit Renderer(std::string_view savedPrograms = {});
  ~Renderer();

  // What a first launch does on other threads while the window's context opens: see `Device::Rehearse`.
  static void Rehearse(int part, int parts);

  void Draw();
  // Once the first frame is shown: what it could do without and what would otherwise hold up a later scene.
  void FinishLaunch();
  // The graphics driver's binaries of the programs, for the next run; nothing when it was given them all.
  std::optional<std::string> ProgramsToSave() const;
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
