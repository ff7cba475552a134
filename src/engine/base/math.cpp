/*
 * Builds rotations from angles and directions, in degrees outside and radians within.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat Euler(float x, float y, float z) {
  return glm::angleAxis(glm::radians(y), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), Vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
}

Quat LookRotation(Vec3 direction) {
  // Negated because a positive pitch tips forward down: straight up gives -90.
  const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
  return Euler(glm::degrees(pitch), Heading(direction), 0);
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
  // The dot product is the cosine of half the angle. `abs` takes the shorter way, as q and -q are
  // the same rotation; `min` keeps rounding above 1 from making `acos` NaN.
  const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
  return apart <= degrees ? to : glm::normalize(glm::slerp(from, to, degrees / apart));
}

float Heading(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace engine
