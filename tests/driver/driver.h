// Plays the real game on a virtual clock, without a display, through the same pointer path as a player.
//
// Whatever cannot be done throws a `DriveError` that says why. Positions are pixels of the window.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/time/time_source.h"
#include "platform/launch/options.h"

namespace app {
class Game;
}

namespace engine {
class Renderer;
class Widget;
class Window;
}  // namespace engine

namespace driver {

class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Launch {
  platform::Options Platform;
  std::uint64_t Seed = 1;
  engine::DateTime Now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(12);
  // 0 follows the game's own setting.
  int FrameRate = 0;
  engine::SceneCatalog Scenes = app::FindScene;
  // Told every line of the log, from any thread, one at a time.
  engine::LogSink Log;
};

class Driver {
 public:
  // Runs the first frame.
  explicit Driver(const Launch& launch);
  // Quits the way closing the window does.
  ~Driver();

  // Time. The clock stands still while a service request is in flight.
  void Frame();
  void Wait(double seconds);
  void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 60);
  // Until that scene or overlay is loaded and no transition runs.
  void Until(std::string_view scene);
  void Background(double seconds);
  engine::VirtualTimeSource& Clock() { return _clock; }
  // For benchmarks: told how long each frame really took.
  std::function<void(std::chrono::nanoseconds)> AfterFrame;

  // The pointer. "Name#2" is the second active widget of that name, counting the topmost canvas first.
  void Tap(std::string_view name);
  void Tap(engine::Widget& widget);
  void Press(engine::Vec2 pixel);
  void Move(engine::Vec2 pixel);
  void Release();
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
  void Type(std::string_view text);

  // Null when there is none.
  engine::Widget* FindWidget(std::string_view name) const;
  // A pixel at which a press would reach the widget or something inside it, if there is one.
  std::optional<engine::Vec2> ReachablePixel(engine::Widget& widget) const;
  // The interactable buttons that a press can reach as the screen stands.
  std::vector<engine::Widget*> ReachableButtons() const;

  // What a player sees.
  std::vector<std::string> Scenes() const;
  bool HasScene(std::string_view name) const;
  std::vector<std::string> Texts() const;
  // The visible texts, card faces included, that do not fit their box, come too near the edge of the panel, key or
  // card that they are drawn on, leave the screen, or lie under something else.
  std::vector<std::string> OverflowingTexts() const;
  std::vector<std::string> Buttons() const;
  nlohmann::json State() const;
  void Shot(const std::string& file);
  // Draws a frame and keeps it in the graphics buffer.
  engine::Renderer& Draw();

  // The programming errors, and the missing texts, that were logged so far.
  const std::vector<std::string>& Bugs() const { return _bugs; }
  std::vector<std::string> TakeBugs() { return std::exchange(_bugs, {}); }

 private:
  int _frameRate;
  engine::VirtualTimeSource _clock;
  std::vector<std::string> _bugs;
  engine::Vec2 _pointer;
  std::unique_ptr<app::Game> _game;
  // Made by the first drawing.
  std::unique_ptr<engine::Window> _window;
  std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace driver
