/*
 * Picks the shot that the world is seen from and turns it into matrices. Enabled cameras of both
 * kinds register in two lists, in the order they were enabled. `Camera::LateUpdate` advances each
 * virtual camera, chooses one and blends its own object towards that shot; `View`, `Projection`
 * and `WorldToCanvas` then read the object's pose.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/tween/tweens.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr float NearPlane = 0.3f;
constexpr float FarPlane = 200;

std::vector<Camera*> cameras;
std::vector<VirtualCamera*> virtualCameras;

// Smooth and seemingly irregular, within -1 to 1.
float Wobble(float phase, float offset) {
  return 0.6f * std::sin(phase * 2.3f + offset) + 0.4f * std::sin(phase * 5.9f + offset * 3.1f);
}

}  // namespace

Mat4 ViewMatrix(Vec3 position, Quat rotation) {
  return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Mat4 Perspective(float fieldOfView, float aspect) {
  return glm::perspective(glm::radians(fieldOfView), aspect, NearPlane, FarPlane);
}

void VirtualCamera::OnEnable() { virtualCameras.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(virtualCameras, this); }

Shot VirtualCamera::Advance() {
  const float delta = Time::Delta(Clock::Real);
  if (Follow) {
    const Vec3 goal = Follow->DrawnPosition() + FollowOffset;
    // The share of the gap that is left shrinks exponentially, so the pace does not depend on the
    // frame rate: after `Damping` seconds exp(-3), about 5%, remains. The first time nothing
    // remains, and the object jumps to its goal.
    const Vec3 left = _placed ? glm::exp(-3 * delta / glm::max(Damping, 1e-4f)) : Vec3(0);
    Object().SetPosition(goal + (Object().Position() - goal) * left);
    _placed = true;
  }
  if (LookAt) Object().SetRotation(LookRotation(LookAt->DrawnPosition() + LookOffset - Object().Position()));

  _noisePhase += delta * NoiseFrequency;
  const Vec3 sway =
      NoiseAmplitude * Vec3(Wobble(_noisePhase, 1), Wobble(_noisePhase * 0.83f, 2), Wobble(_noisePhase * 0.7f, 3));
  return {Object().Position(), Object().Rotation() * Euler(sway.x, sway.y, sway.z), FieldOfView};
}

Camera* Camera::Main() { return cameras.empty() ? nullptr : cameras.back(); }

void Camera::OnEnable() { cameras.push_back(this); }

void Camera::OnDisable() { std::erase(cameras, this); }

void Camera::LateUpdate() {
  VirtualCamera* chosen = nullptr;
  Shot shot;
  for (VirtualCamera* candidate : virtualCameras) {
    // Advanced even if it loses, so that a camera out of view keeps up with its target.
    const Shot offered = candidate->Advance();
    if (chosen && candidate->Priority < chosen->Priority) continue;
    chosen = candidate;
    shot = offered;
  }
  // A glide starts from the pose shown now, even in the middle of another glide. The very first
  // shot has none: `_blend` is still 1.
  if (std::exchange(_live, chosen).Get() != chosen && _hasShot) {
    _blendFrom = {Object().Position(), Object().Rotation(), FieldOfView};
    _blend = 0;
  }
  if (!chosen) return;

  _hasShot = true;
  _blend = BlendSeconds > 0 ? std::min(_blend + Time::Delta(Clock::Real) / BlendSeconds, 1.f) : 1;
  const float t = Eased(Ease::InOutQuad, _blend);
  Object().SetPosition(Mix(_blendFrom.Position, shot.Position, t));
  Object().SetRotation(Mix(_blendFrom.Rotation, shot.Rotation, t));
  FieldOfView = Mix(_blendFrom.FieldOfView, shot.FieldOfView, t);
}

Mat4 Camera::View() const { return ViewMatrix(Object().Position(), Object().Rotation()); }

Mat4 Camera::Projection() const {
  const Vec2 frame = Frame().Size();
  return Perspective(FieldOfView, frame.x / frame.y);
}

Vec2 Camera::WorldToCanvas(Vec3 point) const {
  const Vec4 clip = Projection() * View() * Vec4(point, 1);
  const Rect frame = Frame();
  // The limit on w avoids dividing by zero or a negative number for points beside or behind the
  // camera.
  return frame.Min + (Vec2(clip.x, -clip.y) / std::max(clip.w, NearPlane) + 1.f) / 2.f * frame.Size();
}

Rect Camera::Frame() const { return KeepsToColumn ? Screen::Column() : Rect{{}, Screen::Size()}; }

}  // namespace engine
