/*
 * Builds steps that read a starting value when they begin and then set the object from progress.
 * The plain ones pass a getter and setter through PoseTo to ValueTo; turns, punches and jumps
 * compute their own curve. These closures refer to the object without owning it, and rely on the
 * runner to check the step's target, the same object, before each call.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

template <class Value>
Tween PoseTo(GameObject& object, Value (GameObject::*get)() const, void (GameObject::*set)(Value), Value to,
             float seconds, Ease ease) {
  return ValueTo(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds, ease);
}

}  // namespace

Tween Progress(const Entity& target, float seconds, Tween::Apply apply, Ease ease) {
  return Tween(target, seconds, ease, [apply = std::move(apply)] { return apply; });
}

Tween MoveTo(GameObject& object, Vec3 worldPosition, float seconds, Ease ease) {
  return PoseTo(object, &GameObject::Position, &GameObject::SetPosition, worldPosition, seconds, ease);
}

Tween MoveLocalTo(GameObject& object, Vec3 localPosition, float seconds, Ease ease) {
  return PoseTo(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, localPosition, seconds, ease);
}

Tween RotateTo(GameObject& object, Quat localRotation, float seconds, Ease ease) {
  return PoseTo(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, localRotation, seconds, ease);
}

Tween RotateBy(GameObject& object, Vec3 degrees, float seconds, Ease ease) {
  return Tween(object, seconds, ease, [&object, degrees] {
    return [&object, degrees, from = object.LocalRotation()](float t) {
      // Scales the angles instead of blending two rotations, because a blend would not move at all
      // for a turn of 360 degrees.
      object.SetLocalRotation(from * Euler(degrees.x * t, degrees.y * t, degrees.z * t));
    };
  });
}

Tween ScaleTo(GameObject& object, Vec3 scale, float seconds, Ease ease) {
  return PoseTo(object, &GameObject::LocalScale, &GameObject::SetLocalScale, scale, seconds, ease);
}

Tween ScaleTo(GameObject& object, float scale, float seconds, Ease ease) {
  return ScaleTo(object, Vec3(scale), seconds, ease);
}

Tween PunchScale(GameObject& object, float amount, float seconds, int vibrato) {
  // A whole number and at least 1: 0.25 seconds at a vibrato of 10 give 2.5, rounded to 3.
  const float halfSwings = std::max(1.f, std::round(seconds * static_cast<float>(vibrato)));
  return Tween(object, seconds, Ease::Linear, [=, &object] {
    return [=, &object, rest = object.LocalScale()](float t) {
      // The sine is 0 at the start and 1 - t is 0 at the end, so the scale begins and ends at
      // rest.
      object.SetLocalScale(rest + amount * std::sin(t * halfSwings * Pi) * (1 - t));
    };
  });
}

Tween JumpTo(GameObject& object, Vec3 worldPosition, float height, int jumps, float seconds, Ease ease) {
  return Tween(object, seconds, ease, [=, &object] {
    return [=, &object, from = object.Position()](float t) {
      const float arc = glm::fract(t * static_cast<float>(jumps));
      // Height along one hop: 0 at its ends and full at arc 0.5, so two jumps peak at 0.25 and
      // 0.75.
      object.SetPosition(Mix(from, worldPosition, t) + Up * (4 * height * arc * (1 - arc)));
    };
  });
}

}  // namespace engine
