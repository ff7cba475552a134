// The game's window with its OpenGL ES 3 context, and the events that come through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

  // Threads with OpenGL ES contexts of the window's own kind, each drawing into a small surface of its own: what they
  // draw reaches no screen, but teaches the graphics driver the window's pixel formats, and so fills its shader cache
  // for the window's context. Destroying it waits for them.
  class Aside {
   public:
    Aside(const Aside&) = delete;
    ~Aside();

   private:
    friend class Window;
    Aside() = default;
    std::vector<std::jthread> _threads;
  };
  // Runs `work(i)` for each i below `count`, each on a thread and context of its own. Where the window's context is
  // not one that this can copy, nothing runs.
  std::unique_ptr<Aside> RunAside(int count, const std::function<void(int)>& work) const;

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
