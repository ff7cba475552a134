// The two marks that a collider's object can carry, and the way to build such an object.
#pragma once

#include <string_view>

#include "engine/physics/collider.h"

namespace action {

// The preview's rays skip both; asteroids and boundaries, on layer 0, stop them.
inline constexpr int IgnoreRaycastLayer = 2;  // The ship, its shots, path boxes and stage triggers.
inline constexpr int TargetLayer = 12;        // Enemies, their shots, mines and items.

// On whatever can be hit only once.
class HitController : public engine::Component {
 public:
  void Hit() { Collided = true; }
  void ResetCollided() { Collided = false; }

  bool Collided = false;
};

// Takes a combo's multiplier along to where it scores: on the ship, its shots and items.
class ComboMultiplierCarrierScript : public engine::Component {
 public:
  int ComboMultiplier = 1;
};

// A child with an upright box of that footprint on the plane of play.
engine::GameObject& AddTrigger(engine::GameObject& parent, std::string_view tag, int layer, engine::Vec2 footprint,
                               engine::Vec3 localPosition = {});
// The same, square and with a HitController.
engine::GameObject& AddHitBox(engine::GameObject& parent, std::string_view tag, int layer, float footprint);

// The multiplier that the object, or its collider below it, carries.
int& CarriedMultiplier(const engine::GameObject& object);

}  // namespace action
