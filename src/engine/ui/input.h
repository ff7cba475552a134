// Pointers and keys. The window, or the driver, queues what happened; the next frame hands it to the widgets.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace engine {

inline constexpr int MousePointer = -1;
inline constexpr int FirstTouch = 0;

// Positions are in interface units.
struct PointerEvent {
  int Id = MousePointer;
  Vec2 Position;
  Vec2 PressPosition;
  Vec2 Delta;
  // The object of the topmost widget that catches touches under the pointer now, or null.
  Ref<GameObject> Over;
  // The release is not the player's doing: the game went to the background.
  bool Cancelled = false;
};

// For components that hear the pointer. A press goes to the listeners of the nearest object, from the widget that
// caught it upwards, that has any; they hear its release wherever that happens.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the pressed object, without a drag.
  virtual void OnClick(const PointerEvent&) {}

  // Asked, from the pressed widget upwards, once the pointer has moved a little. When a listener of another object
  // takes the drag, the pressed one hears a release and no click.
  virtual bool TakesDrag(const PointerEvent&) { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // True when it used the turn of the wheel; otherwise the next listener upwards is asked.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~PointerListener() = default;
};

enum class Key { Backspace, Enter };

class Input {
 public:
  // In pixels of the window.
  static void Press(int pointer, Vec2 pixel);
  static void Move(int pointer, Vec2 pixel);
  static void Release(int pointer, Vec2 pixel);
  static void Wheel(Vec2 pixel, float notches);
  // These go to the input field that has the focus.
  static void Type(std::string_view text);
  static void Hit(Key key);

  // The mouse or the first touch, whatever it is over.
  static bool WentDown();
  static bool WentUp();
  static const PointerEvent& Primary();

  // For the frame loop.
  static void Dispatch();
  // Releases whatever is held, without a click.
  static void CancelPresses();
};

}  // namespace engine
