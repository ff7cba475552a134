// Works out the boxes of a widget's children from their places and its arrangement. For `Widget` alone.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class LayoutSolver {
 public:
  struct Slot {
    Widget* Child;
    Rect Box;
  };

  // The active children in drawing order.
  static std::vector<Slot> Arrange(Widget& parent, const Rect& box);
  // The box of a child that its parent does not arrange.
  static Rect Anchor(Widget& child, const Rect& parentBox);
  // The room that the parent's items and padding take up.
  static Vec2 MeasureItems(Widget& parent, float width);

 private:
  using Items = std::vector<Slot*>;

  // Each lays items out from the origin within `room`, whose axes may be infinite, and returns the room they took.
  static Vec2 PlaceItems(const Arrangement& layout, std::vector<Slot>& slots, Vec2 room);
  static Vec2 PlaceLine(const Arrangement& layout, const Items& items, Vec2 room);
  static Vec2 PlaceGrid(const Arrangement& layout, const Items& items, Vec2 room);
  static Vec2 PlaceStack(const Items& items, Vec2 room);
  static float Extent(Widget& item, int axis, float room, float width);
};

}  // namespace engine
