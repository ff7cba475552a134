// The game's window with its OpenGL ES 3 context, and the events that come through it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/picture.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  // No display, or no graphics context, is a `FatalError`.
  Window(const std::string& title, Vec2 size, Kind kind);
  Window(const Window&) = delete;
  ~Window();

  void SetIcon(const Picture& icon);

  // Hands pointers and keys to `Input`, and the size to `Screen`. Waits up to `seconds` for the first event.
  void PumpEvents(double seconds = 0);
  void Present();

  bool WasClosed() const { return _closed; }
  // It has lost the focus, or is minimised.
  bool IsInBackground() const { return _unfocused || _minimised; }
  // Whether it was uncovered or resized since the last call.
  bool TakeRepaintRequest() { return std::exchange(_needsRepaint, false); }

 private:
  // False, with nothing left open, when there is no OpenGL ES 3 context to be had.
  bool Open(const std::string& title, Vec2 size);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int change);
  void HandleFinger(const SDL_Event& event);
  Vec2 ToPixels(int x, int y) const;
  void ReportSize() const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::map<long long, int> _fingers;  // the system's ids, and ours
  bool _closed = false;
  bool _unfocused = false;
  bool _minimised = false;
  bool _needsRepaint = false;
};

}  // namespace engine
