// Gives a small button a larger, invisible area to be pressed in. Add it to the button's object.
#pragma once

#include "engine/ui/widget.h"

namespace xpromo {

// Draws nothing, and passes the presses that it catches to the nearest listener above it.
class EmptyGraphic : public engine::Widget {
 public:
  explicit EmptyGraphic(engine::Placement place) : Widget(place) { CatchesTouches = true; }
};

class ButtonHitZone : public engine::Component {
 public:
  ButtonHitZone(float width, float height) : _size(width, height) {}

 private:
  void Awake() override { Object().AddChild("Button Hit Zone").Add<EmptyGraphic>(engine::Centered(_size)); }

  engine::Vec2 _size;
};

}  // namespace xpromo
