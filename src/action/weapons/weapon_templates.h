// What the weapons fire, and how it looks and sounds.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/game_object.h"

namespace action {

struct Gun {
  void (*Shot)(engine::GameObject&);
  engine::Color Tint;  // Of its muzzle flash and its impact.
  const char* Sound;
};

// These fire a projectile.
extern const Gun LaserPrefab, DoubleLaserPrefab, GatlingPrefab, ShotgunPrefab, AsteroidCrusherPrefab,
    AsteroidMinerPrefab, ChainEffectBombProjectilePrefab, AreaBombProjectilePrefab, AreaBomb6ProjectilePrefab,
    GuidedMissilePrefab, GrenadePrefab;
// These make a beam: one unit long, along z, centred on its object.
extern const Gun PulsePrefab, ElectrolisisPulsePrefab, ChainEffectBombPropagatePrefab;

// Blasts and fields are one unit across.
void AreaBombBlastPrefab(engine::GameObject& object);
void AreaBomb6BlastPrefab(engine::GameObject& object);
void GuidedMissileBlastPrefab(engine::GameObject& object);
void GrenadeBlastPrefab(engine::GameObject& object);
void KamikazeBlastPrefab(engine::GameObject& object);
void ElectromagneticPulsePrefab(engine::GameObject& object);
void ElectrolisisFieldPrefab(engine::GameObject& object);

void FoeLaserPrefab(engine::GameObject& object);
void FoeMissilePrefab(engine::GameObject& object);

// On a beam that sheds sparks, evenly whatever its length.
class PulseLaserScript : public engine::Component {
 public:
  void StartEmission(float longitude) const;
};

}  // namespace action
