// Where a widget lies in its parent, and how a parent arranges its children. Interface units; y runs down.
//
// A place is either anchored to the parent's box (`Fill`, `At`, `TopBand`, ...) or an item that the parent's `Row`,
// `Column` or `Grid` arranges (`Item`, `Grow`). An anchored widget inside a row or column floats over it.
#pragma once

#include "engine/ui/screen.h"

namespace engine {

// As a size: as large as the content. 0 means the same, except that an item stretches across its row or column.
inline constexpr float Fit = -1;

struct Placement {
  // Shares of the parent's box. Where the two differ the widget stretches, and `Size` is added to that.
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  // The point of the widget, as a share of its box, that lies on the anchor.
  Vec2 Pivot{0.5f};
  // Shifts an item too, without moving its neighbours.
  Vec2 Offset;
  Vec2 Size;
  bool IsItem = false;
  // An item's share of the room that is left along its row or column.
  float Weight = 0;
};

namespace anchor {
inline const Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
}  // namespace anchor

// The whole parent, less the insets.
inline Placement Fill(Insets insets = {}) {
  return {Vec2(0), Vec2(1), Vec2(0.5f), (insets.Min - insets.Max) / 2.f, -insets.Total()};
}

// The widget's own `point` lies on that point of the parent, moved by `offset`: At(anchor::TopRight, {-20, 20}, {80,
// 80}).
inline Placement At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }

inline Placement Centered(Vec2 size, Vec2 offset = {}) { return At(anchor::Center, offset, size); }

// The full width less `margin` on both sides, `gap` from the top or the bottom.
inline Placement TopBand(float gap, float height, float margin = 0) {
  return {{0, 0}, {1, 0}, anchor::Top, {0, gap}, {-2 * margin, height}};
}

inline Placement BottomBand(float gap, float height, float margin = 0) {
  return {{0, 1}, {1, 1}, anchor::Bottom, {0, -gap}, {-2 * margin, height}};
}

// When a row or column is short of room, its items of content size give way, and their texts shrink.
inline Placement Item(float width = 0, float height = 0) { return {.Size = {width, height}, .IsItem = true}; }

// Takes the room that the other items leave. `across` is its size across the row or column.
inline Placement Grow(float weight = 1, float across = 0) {
  return {.Size = Vec2(across), .IsItem = true, .Weight = weight};
}

enum class Align { Start, Center, End };

struct Arrangement {
  enum class Kind { Stack, Row, Column, Grid };

  // In a stack, the default, items lie on top of each other.
  Kind Flow = Kind::Stack;
  // May be negative, to overlap.
  float Gap = 0;
  Insets Padding;
  Align Along = Align::Start;
  Align Across = Align::Center;
  int Columns = 1;
};

inline Arrangement Row(float gap = 0, Insets padding = {}, Align along = Align::Start, Align across = Align::Center) {
  return {Arrangement::Kind::Row, gap, padding, along, across};
}

inline Arrangement Column(float gap = 0, Insets padding = {}, Align along = Align::Start,
                          Align across = Align::Center) {
  return {Arrangement::Kind::Column, gap, padding, along, across};
}

// Columns of equal width; each row is as high as its highest item.
inline Arrangement Grid(int columns, float gap = 0, Insets padding = {}) {
  return {.Flow = Arrangement::Kind::Grid, .Gap = gap, .Padding = padding, .Columns = columns};
}

}  // namespace engine
