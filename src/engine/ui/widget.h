// A rectangle of the interface, and the base of everything drawn in it. A plain one is an invisible group.
//
// An object has at most one widget, and its parent object must have one too, up to a `Canvas`. Children are drawn over
// their parent, in order. The object's local scale scales the widget about its centre. Layout is worked out whenever it
// is asked for, so boxes are never stale and there is nothing to rebuild.
#pragma once

#include "engine/render/painter.h"
#include "engine/scene/game_object.h"
#include "engine/ui/place.h"

namespace engine {

class Widget : public Component {
 public:
  explicit Widget(Placement place = Fill()) : Place(place) {}

  // The laid-out box on the canvas, before any scaling or turning.
  Rect Box();
  // Where it is seen on the canvas.
  Rect Bounds();
  Vec2 Center() { return Bounds().Center(); }
  // Changes the offset so that the centre is seen at that point of the canvas.
  void SetCenter(Vec2 point);

  Widget* ParentWidget() const;
  // The active ones.
  std::vector<Widget*> ChildWidgets() const;
  // The product of its own and its ancestors' opacity.
  float SeenAlpha() const;

  Placement Place;
  Arrangement Layout;
  // Degrees clockwise.
  float Rotation = 0;
  // Fades the children too. A widget of alpha 0 still catches touches.
  float Alpha = 1;
  bool ClipsChildren = false;
  // A press here stops here, and goes to the nearest `PointerListener` from this object upwards.
  bool CatchesTouches = false;
  // When false, neither this widget nor its descendants catch touches.
  bool Touchable = true;

 protected:
  // The size of the content, given the width on offer (which may be infinite).
  virtual Vec2 Measure(float width);
  virtual void Paint(Painter& /*painter*/, const Rect& /*box*/) {}
  // Drawn over the children.
  virtual void PaintOver(Painter& /*painter*/, const Rect& /*box*/) {}
  // The part of the box that the children are placed in.
  virtual Rect ContentBox(const Rect& box) { return box; }

  void PaintTree(Painter& painter, const Rect& box);
  Widget* HitTree(Vec2 point, const Rect& box);

 private:
  friend class LayoutSolver;

  Affine OwnTransform(const Rect& box) const;
  Affine ParentsTransform();
};

// A new child object with a widget of that type, whose constructor takes the place first.
template <class T = Widget, class... Args>
T& AddWidget(GameObject& parent, Placement place, Args&&... args) {
  return parent.AddChild("").Add<T>(place, std::forward<Args>(args)...);
}

// An invisible container.
inline Widget& Group(GameObject& parent, Placement place = Fill(), Arrangement layout = {}) {
  Widget& group = AddWidget(parent, place);
  group.Layout = layout;
  return group;
}

// A widget that is drawn by a function, for decoration that needs no class of its own.
class Drawing : public Widget {
 public:
  using Painting = std::function<void(Painter&, const Rect&)>;

  Drawing(Placement place, Painting painting) : Widget(place), _painting(std::move(painting)) {}

 private:
  void Paint(Painter& painter, const Rect& box) override { _painting(painter, box); }

  Painting _painting;
};

}  // namespace engine
