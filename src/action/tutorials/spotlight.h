// Draws the eye to one widget of the pad, and lets touches through to nothing else. It follows its target.
#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace action {

// Fills its canvas. The part of `dimmed` around the target is darkened.
class Spotlight : public engine::Widget {
 public:
  Spotlight(engine::Placement place, engine::Widget& target, engine::Widget& dimmed)
      : Widget(place), _target(target), _dimmed(dimmed) {}

 private:
  void Awake() override;
  void LateUpdate() override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;

  engine::Ref<engine::Widget> _target;
  engine::Ref<engine::Widget> _dimmed;
  std::array<engine::Ref<engine::Widget>, 4> _blockers;
};

}  // namespace action
