#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace engine {

Volume Collider::WorldVolume() const {
  const Vec3 scale = glm::abs(Object().Scale());
  return {Object().TransformPoint(_local.Center), Object().Rotation(), _local.HalfExtents * scale,
          _local.Radius * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

void Collider::Ignore(Collider& other) {
  // Either side's entry is enough, so the shorter list takes it: a ship does not collect all its shots.
  Collider& keeper = _ignored.size() < other._ignored.size() ? *this : other;
  std::erase_if(keeper._ignored, [](const Ref<Collider>& old) { return !old; });
  keeper._ignored.emplace_back(&keeper == this ? other : *this);
}

void Collider::OnEnable() { Physics::Insert(*this); }

void Collider::OnDisable() { Physics::Remove(*this); }

}  // namespace engine
