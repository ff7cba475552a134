// The steps that tweens are made of: any value, and an object's position, rotation and scale.
#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;

inline float Mix(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Mix(Vec2 from, Vec2 to, float t) { return t == 1 ? to : from + (to - from) * t; }
inline Vec3 Mix(Vec3 from, Vec3 to, float t) { return t == 1 ? to : from + (to - from) * t; }
inline Quat Mix(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

// Calls `apply` with the eased progress, 0 to 1, while `target` lives.
Tween Progress(const Entity& target, float seconds, Tween::Apply apply, Ease ease = Ease::OutQuad);

// Changes a value that is read by `get` and written by `set`.
template <class Value, class Get, class Set>
Tween ValueTo(const Entity& target, Get get, Set set, Value to, float seconds, Ease ease = Ease::OutQuad) {
  return Tween(target, seconds, ease, [=] { return [=, from = Value(get())](float t) { set(Mix(from, to, t)); }; });
}

// Changes a field of `target`: FieldTo(source, source.Volume, 0.f, 0.5f).
template <class Value>
Tween FieldTo(const Entity& target, Value& field, std::type_identity_t<Value> to, float seconds,
              Ease ease = Ease::OutQuad) {
  return ValueTo(
      target, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds, ease);
}

Tween MoveTo(GameObject& object, Vec3 worldPosition, float seconds, Ease ease = Ease::OutQuad);
Tween MoveLocalTo(GameObject& object, Vec3 localPosition, float seconds, Ease ease = Ease::OutQuad);
Tween RotateTo(GameObject& object, Quat localRotation, float seconds, Ease ease = Ease::OutQuad);
// Turns by Euler angles, which may exceed a full turn.
Tween RotateBy(GameObject& object, Vec3 degrees, float seconds, Ease ease = Ease::OutQuad);

// Scales work on widgets too.
Tween ScaleTo(GameObject& object, Vec3 scale, float seconds, Ease ease = Ease::OutQuad);
Tween ScaleTo(GameObject& object, float scale, float seconds, Ease ease = Ease::OutQuad);
// Swings about the present scale, `vibrato` half swings a second, dying away.
Tween PunchScale(GameObject& object, float amount, float seconds, int vibrato = 10);

// Hops to a world position in `jumps` arcs of the given height.
Tween JumpTo(GameObject& object, Vec3 worldPosition, float height, int jumps, float seconds, Ease ease = Ease::Linear);

}  // namespace engine
