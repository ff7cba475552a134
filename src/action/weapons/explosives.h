// The ship's shots that end in a blast: area bombs and guided missiles on contact, grenades also by their fuse.
#pragma once

#include "action/weapons/projectile_script.h"

namespace action {

class ExplosiveScript : public engine::Component {
 public:
  // Blasts whatever is within the radius, and is gone.
  void Detonate();

  float Radius = 0;
  engine::Template BlastPrefab;
  // A contact sets it off.
  bool enableCollider = true;
};

using AreaBombProjectileScript = ExplosiveScript;

// Hops ahead, is armed halfway and goes off after `TimeDelay` at the latest.
struct GrenadeThrow {
  float Distance;
  float Height;
  float Speed;
  float TimeDelay;
};

class GrenadeProjectileScript : public ExplosiveScript {
 public:
  void CustomStart(const GrenadeThrow& way);
};

}  // namespace action
