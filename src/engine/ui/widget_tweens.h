// Tween steps for widgets. `ScaleTo`, `PunchScale` and `FieldTo` of `tweens.h` work on them too.
#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"

namespace engine {

inline Tween FadeTo(Widget& widget, float alpha, float seconds, Ease ease = Ease::OutQuad) {
  return FieldTo(widget, widget.Alpha, alpha, seconds, ease);
}

// Changes the offset from its place.
inline Tween SlideTo(Widget& widget, Vec2 offset, float seconds, Ease ease = Ease::OutQuad) {
  return FieldTo(widget, widget.Place.Offset, offset, seconds, ease);
}

// Moves its centre to a point of the canvas.
inline Tween FlyTo(Widget& widget, Vec2 center, float seconds, Ease ease = Ease::OutQuad) {
  return ValueTo(
      widget, [&widget] { return widget.Center(); }, [&widget](Vec2 point) { widget.SetCenter(point); }, center,
      seconds, ease);
}

inline Tween TurnTo(Widget& widget, float degrees, float seconds, Ease ease = Ease::OutQuad) {
  return FieldTo(widget, widget.Rotation, degrees, seconds, ease);
}

}  // namespace engine
