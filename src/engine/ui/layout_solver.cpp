/*
 * Turns a parent's arrangement and its children's places into boxes. `Arrange` lays the items out
 * from the origin in the padded room and then moves them into it, while the other children are
 * anchored to the content box without its padding. `MeasureItems` runs the same layout with
 * endless height and keeps only the room it took. An infinite axis has nothing to stretch over,
 * share out or align in, so items take their asked or measured size there.
 */
#include "engine/ui/layout_solver.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

// Gives 0, 0.5 and 1 for start, centre and end, which relies on the order of the values in
// `Align`.
float Share(Align align) { return static_cast<float>(align) / 2; }

// How far into the room something of that size starts.
float Lead(float room, float size, Align align) { return std::isfinite(room) ? (room - size) * Share(align) : 0; }

std::vector<LayoutSolver::Slot> SlotsOf(const Widget& parent) {
  std::vector<LayoutSolver::Slot> slots;
  for (Widget* child : parent.ChildWidgets()) slots.push_back({child});
  return slots;
}

}  // namespace

// An item's size on an axis where it may stretch over `room`; `width` is the width on offer for measuring.
float LayoutSolver::Extent(Widget& item, int axis, float room, float width) {
  const float asked = item.Place.Size[axis];
  if (asked > 0) return asked;
  // In infinite room a size of 0 falls through and is measured, as `Fit` is. The measured size is
  // capped by the room; an asked one is not.
  if (asked == 0 && std::isfinite(room)) return room;
  return std::min(item.Measure(width)[axis], room);
}

// `TopBand(10, 80, 20)` in a parent 720 wide has a span of (720, 0) and a size of (680, 80). The
// pivot halves the 40 left over, so the box runs from (20, 10) to (700, 90).
Rect LayoutSolver::Anchor(Widget& child, const Rect& parentBox) {
  const Placement& place = child.Place;
  const Vec2 from = parentBox.Min + parentBox.Size() * place.AnchorMin;
  const Vec2 span = parentBox.Size() * (place.AnchorMax - place.AnchorMin);
  Vec2 size = span + place.Size;
  // Content decides the size only where both anchors coincide. On a stretched axis a size of 0 or
  // less is an inset from the span.
  const auto fits = [&](int axis) { return place.AnchorMin[axis] == place.AnchorMax[axis] && place.Size[axis] <= 0; };
  if (fits(X)) size.x = child.Measure(INFINITY).x;
  // The width comes first, since the height of wrapped content depends on it.
  if (fits(Y)) size.y = child.Measure(size.x).y;
  const Vec2 corner = from + (span - size) * place.Pivot + place.Offset;
  return {corner, corner + size};
}

// The first pass adds up what the items need along the line; the second hands out what is spare or
// missing and sets the boxes.
Vec2 LayoutSolver::PlaceLine(const Arrangement& layout, const Items& items, Vec2 room) {
  const int along = layout.Flow == Arrangement::Kind::Row ? X : Y, across = 1 - along;
  const bool bounded = std::isfinite(room[along]);
  // In endless room there is no rest to share, so a weighted item is measured by its content
  // instead.
  const auto grows = [&](const Widget& item) { return item.Place.Weight > 0 && bounded; };
  const auto isFixed = [&](const Widget& item) { return item.Place.Weight == 0 && item.Place.Size[along] > 0; };

  std::vector<Vec2> sizes(items.size());
  // The count less one would wrap round for an empty list; `PlaceItems` returns before that can
  // happen.
  float taken = layout.Gap * static_cast<float>(items.size() - 1), weights = 0, yielding = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    Widget& item = *items[i]->Child;
    // A column needs each width before it can measure a height. A row settles its heights in the
    // second pass, once the widths are final.
    if (along == Y) sizes[i].x = Extent(item, X, room.x, room.x);
    if (grows(item)) {
      weights += item.Place.Weight;
      continue;
    }
    sizes[i][along] = isFixed(item) ? item.Place.Size[along] : item.Measure(along == Y ? sizes[i].x : INFINITY)[along];
    taken += sizes[i][along];
    if (!isFixed(item)) yielding += sizes[i][along];
  }

  const float spare = bounded ? room[along] - taken : 0;
  // Only items of content size give way. With 500 of room, two gaps of 10, a fixed 200 and
  // contents of 250 and 150, 120 is missing out of 400: the factor is 0.7, and 175 and 105 fill
  // the room exactly.
  const float squeeze = spare < 0 && yielding > 0 ? std::max(1 + spare / yielding, 0.f) : 1;
  Vec2 used;
  // Growing items use up the spare room, which leaves nothing to align.
  float at = weights > 0 ? 0 : std::max(spare, 0.f) * Share(layout.Along);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Widget& item = *items[i]->Child;
    Vec2& size = sizes[i];
    if (grows(item)) size[along] = std::max(spare, 0.f) * item.Place.Weight / weights;
    if (!grows(item) && !isFixed(item)) size[along] *= squeeze;
    if (along == X) size.y = Extent(item, Y, room.y, size.x);

    Vec2 corner;
    corner[along] = at;
    corner[across] = Lead(room[across], size[across], layout.Across);
    items[i]->Box = {corner, corner + size};
    used[along] += size[along] + (i > 0 ? layout.Gap : 0);
    used[across] = std::max(used[across], size[across]);
    at += size[along] + layout.Gap;
  }
  return used;
}

// A pitch is a column and its gap. With a width of 700, a gap of 20 and 3 columns it is 240, so
// cells are 220 wide and the last one ends at 700.
Vec2 LayoutSolver::PlaceGrid(const Arrangement& layout, const Items& items, Vec2 room) {
  const auto columns = static_cast<std::size_t>(layout.Columns);
  const float width = std::isfinite(room.x) ? room.x : Screen::Size().x;
  const float pitch = (width + layout.Gap) / static_cast<float>(columns);
  float top = 0;
  for (std::size_t first = 0; first < items.size(); first += columns) {
    const Items row(items.begin() + first, items.begin() + std::min(first + columns, items.size()));
    // Endless height first yields the highest item's height. The second call has that as its room,
    // so that items of height 0 stretch to it and lower ones are centred.
    const float height = PlaceStack(row, {pitch - layout.Gap, INFINITY}).y;
    PlaceStack(row, {pitch - layout.Gap, height});
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->Box = row[i]->Box.Moved({pitch * static_cast<float>(i), top});
    top += height + layout.Gap;
  }
  // The loop also adds a gap after the last row, which is taken off here.
  return {width, top - layout.Gap};
}

Vec2 LayoutSolver::PlaceStack(const Items& items, Vec2 room) {
  Vec2 used;
  for (Slot* item : items) {
    const float width = Extent(*item->Child, X, room.x, room.x);
    const Vec2 size(width, Extent(*item->Child, Y, room.y, width));
    const Vec2 corner(Lead(room.x, size.x, Align::Center), Lead(room.y, size.y, Align::Center));
    item->Box = {corner, corner + size};
    used = glm::max(used, size);
  }
  return used;
}

Vec2 LayoutSolver::PlaceItems(const Arrangement& layout, std::vector<Slot>& slots, Vec2 room) {
  // Points into `slots`, which must not grow or move while the boxes are filled in.
  Items items;
  for (Slot& slot : slots) {
    if (slot.Child->Place.IsItem) items.push_back(&slot);
  }
  if (items.empty()) return {};
  switch (layout.Flow) {
    case Arrangement::Kind::Stack: return PlaceStack(items, room);
    case Arrangement::Kind::Grid: return PlaceGrid(layout, items, room);
    default: return PlaceLine(layout, items, room);
  }
}

std::vector<LayoutSolver::Slot> LayoutSolver::Arrange(Widget& parent, const Rect& box) {
  std::vector<Slot> slots = SlotsOf(parent);
  if (slots.empty()) return slots;
  const Rect content = parent.ContentBox(box), inner = parent.Layout.Padding.Shrink(content);
  PlaceItems(parent.Layout, slots, inner.Size());
  for (Slot& slot : slots) {
    const Placement& place = slot.Child->Place;
    slot.Box = place.IsItem ? slot.Box.Moved(inner.Min + place.Offset) : Anchor(*slot.Child, content);
  }
  return slots;
}

Vec2 LayoutSolver::MeasureItems(Widget& parent, float width) {
  std::vector<Slot> slots = SlotsOf(parent);
  const Vec2 padding = parent.Layout.Padding.Total();
  // The slots are thrown away: only the extent counts, with the padding that was taken off the
  // width added back.
  return PlaceItems(parent.Layout, slots, {width - padding.x, INFINITY}) + padding;
}

}  // namespace engine
