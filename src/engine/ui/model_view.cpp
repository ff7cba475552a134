/*
 * Draws the objects below a stage, which is created on first use, through a camera that circles it
 * and always looks at `Target`.
 */
#include "engine/ui/model_view.h"

#include "engine/render/camera.h"

namespace engine {

GameObject& ModelView::Stage() {
  if (!_stage) {
    _stage = Object().AddChild("");
    _stage->Layer = InterfaceLayer;
  }
  return *_stage;
}

void ModelView::Paint(Painter& painter, const Rect& box) {
  constexpr float FieldOfView = 24;
  if (!_stage || box.IsEmpty()) return;
  const auto age = static_cast<float>(Time::Now(Clock::Real) - _bornAt);
  const Quat rotation = Euler(Pitch, Yaw + Spin * age + Sway * std::sin(age * 0.8f), 0);
  // At this distance the view reaches `Radius` to each side of the target: for a radius of 1 that
  // is 1 / tan(12°), about 4.7.
  const float distance = Radius / std::tan(glm::radians(FieldOfView / 2));

  // The stage inherits the widgets' scale, which the painter applies too: the view takes it out again.
  const Vec3 inherited = Object().Scale();
  // A scale flattened to zero on one axis cannot be divided out below.
  if (inherited.x * inherited.y * inherited.z == 0) return;
  const Mat4 view = ViewMatrix(Target - rotation * Forward * distance, rotation) * glm::scale(Mat4(1), 1.f / inherited);
  // The projection has an aspect of 1, so a square keeps the models undistorted in a box of
  // another shape.
  const Rect square = Rect::Around(box.Center(), Vec2(std::min(box.Width(), box.Height())));
  painter.DrawModels(*_stage, square, view, Perspective(FieldOfView, 1));
}

}  // namespace engine
