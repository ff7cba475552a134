// Vectors, rotations and rectangles.
//
// The world is left-handed: x to the right, y up, z forward. The interface has x to the right and y down.
// Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};

// Rolls about z, then pitches about x, then turns about y. A positive y turns forward towards the right.
Quat Euler(float x, float y, float z);

// The rotation that points `Forward` along `direction`, upright. No direction gives no rotation.
Quat LookRotation(Vec3 direction);

// `from` turned towards `to` by at most `degrees`.
Quat RotateTowards(Quat from, Quat to, float degrees);

// The turn about y that points `Forward` along `direction` seen from above.
float Heading(Vec3 direction);

struct Rect {
  Vec2 Min;
  Vec2 Max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2.f; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
  Rect Inset(float by) const { return {Min + by, Max - by}; }
  Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }
  Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
};

}  // namespace engine
