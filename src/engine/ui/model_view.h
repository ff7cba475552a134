// Models standing inside a panel, drawn, clipped and faded with the widgets around them.
//
// Put models, sprites and particles below `Stage()`. The view frames a sphere of `Radius` about the stage's origin.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class ModelView : public Widget {
 public:
  explicit ModelView(Placement place, float radius = 1) : Widget(place), Radius(radius) {}

  GameObject& Stage();

  float Radius;
  Vec3 Target;
  // The camera looks down by `Pitch` from `Yaw` round the stage. At yaw 0 it stands behind; at 180 it sees the front.
  float Pitch = 30;
  float Yaw = 150;
  // Degrees a second, and a slow rocking to and fro by this many degrees; both on real time.
  float Spin = 0;
  float Sway = 0;

 private:
  void Paint(Painter& painter, const Rect& box) override;

  Ref<GameObject> _stage;
  double _bornAt = Time::Now(Clock::Real);
};

}  // namespace engine
