/*
 * Places a widget, paints its branch and finds what a touch hits. `Box` climbs to the root and
 * places each widget within its parent's box, while `PaintTree` and `HitTree` hand the boxes down
 * as they descend. Boxes leave out scaling and turning, which are applied as transforms on top.
 */
#include "engine/ui/widget.h"

#include "engine/ui/layout_solver.h"

namespace engine {

Widget* Widget::ParentWidget() const { return Object().Parent() ? Object().Parent()->Get<Widget>() : nullptr; }

std::vector<Widget*> Widget::ChildWidgets() const {
  std::vector<Widget*> widgets;
  for (const GameObject* child : Object().Children()) {
    Widget* widget = child->IsActive() ? child->Get<Widget>() : nullptr;
    if (widget) widgets.push_back(widget);
  }
  return widgets;
}

float Widget::SeenAlpha() const { return Alpha * (ParentWidget() ? ParentWidget()->SeenAlpha() : 1); }

Vec2 Widget::Measure(float width) { return LayoutSolver::MeasureItems(*this, width); }

Rect Widget::Box() {
  Widget* parent = ParentWidget();
  if (!parent) return LayoutSolver::Anchor(*this, {{}, Screen::Size()});
  const Rect parentBox = parent->Box();
  // An item takes its slot from the parent's arrangement; one that the arrangement leaves out is
  // anchored like any other widget.
  if (Place.IsItem) {
    for (const auto& [child, box] : LayoutSolver::Arrange(*parent, parentBox)) {
      if (child == this) return box;
    }
  }
  return LayoutSolver::Anchor(*this, parent->ContentBox(parentBox));
}

Affine Widget::OwnTransform(const Rect& box) const {
  const Vec2 scale = Object().LocalScale();
  return scale == Vec2(1) && Rotation == 0 ? Affine() : Affine::About(box.Center(), scale, Rotation);
}

Affine Widget::ParentsTransform() {
  Affine transform;
  for (Widget* parent = ParentWidget(); parent; parent = parent->ParentWidget()) {
    const bool changes = Vec2(parent->Object().LocalScale()) != Vec2(1) || parent->Rotation != 0;
    // The outer transform goes on the left, so it applies last. `Box` climbs to the root, so it is
    // asked only of parents that scale or turn.
    if (changes) transform = parent->OwnTransform(parent->Box()) * transform;
  }
  return transform;
}

Rect Widget::Bounds() {
  const Rect box = Box();
  return (ParentsTransform() * OwnTransform(box)).Bounds(box);
}

// A widget's own transform keeps its centre in place, so only the parents' has to be undone. Under
// a parent scaled by 2 about (100, 100), the point (140, 100) becomes (120, 100); a centre at
// (110, 100) then adds 10 to the offset.
void Widget::SetCenter(Vec2 point) { Place.Offset += ParentsTransform().Inverse()(point) - Box().Center(); }

void Widget::PaintTree(Painter& painter, const Rect& box) {
  // Children and shadows may reach this far beyond a box; further out of sight, the whole branch is skipped.
  constexpr float Overhang = 400;
  if (Alpha <= 0) return;
  const Painter::Scope scope(painter);
  painter.Fade(Alpha);
  painter.Transform(OwnTransform(box));
  if (Place.IsItem && !painter.Shows(box.Inset(-Overhang))) return;

  if (IsEnabled()) Paint(painter, box);
  {
    // The clip ends with this scope, so `PaintOver` may still draw beyond the box.
    const Painter::Scope childScope(painter);
    if (ClipsChildren) painter.ClipTo(box);
    for (const auto& [child, childBox] : LayoutSolver::Arrange(*this, box)) child->PaintTree(painter, childBox);
  }
  if (IsEnabled()) PaintOver(painter, box);
}

Widget* Widget::HitTree(Vec2 point, const Rect& box) {
  if (!Touchable) return nullptr;
  point = OwnTransform(box).Inverse()(point);
  const bool inside = box.Contains(point);
  if (ClipsChildren && !inside) return nullptr;
  const auto slots = LayoutSolver::Arrange(*this, box);
  // Backwards, because later children are painted on top and must be hit first.
  for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
    if (Widget* hit = slot->Child->HitTree(point, slot->Box)) return hit;
  }
  return inside && CatchesTouches && IsEnabled() ? this : nullptr;
}

}  // namespace engine
