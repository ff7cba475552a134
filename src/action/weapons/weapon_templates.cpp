/*
 * Describes how the ship's and the enemies' shots, beams and blasts are put together. Each
 * template function fills an empty object: shots get a tag, a hit box, a projectile script and a
 * skin for their looks, while beams and blasts are mere effects. The Gun constants join a template
 * with its tint and sound for WeaponController. Beams and blasts are drawn about one unit in size,
 * because whoever spawns them scales them to the real length or diameter.
 */
#include "action/weapons/weapon_templates.h"

#include "action/collisions/hit_controller.h"
#include "action/collisions/triggers.h"
#include "action/effects/effect_parts.h"
#include "action/effects/effect_templates.h"
#include "action/effects/engine_flames.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"
#include "action/effects/trail.h"
#include "action/items/idle_motion.h"
#include "action/stage/stage_geometry.h"
#include "action/weapons/explosives.h"
#include "action/weapons/homing_missile.h"
#include "core/tuning/constants.h"
#include "engine/physics/rigid_body.h"

namespace action {

using namespace engine;
using namespace palette;
using core::Constants;

namespace {

// Lifts only the skin; the object itself stays at the height it was launched from.
constexpr float ShotHeight = 0.25f;
constexpr float ShotModelScale = 1.5f;
constexpr float BeamSparksPerUnit = 10;

// Each of these three makes the working part of a shot, and gives the skin that its looks go on.
template <class Trigger>
GameObject& AddPlayerShot(GameObject& object) {
  object.SetTag(Constants::TAG_PLAYER_PROJECTILE);
  // This layer is left out of the ray in ShootPulse, so the ship's own shots do not stop its beam.
  GameObject& box = AddHitBox(object, "", IgnoreRaycastLayer, PlayerShotFootprint);
  box.Add<ComboMultiplierCarrierScript>();
  box.Add<Trigger>();
  // The looks go on a child of their own, so that CreateEndOfLife can hide them while the object
  // lives on for the fade.
  return *(object.Add<PlayerProjectileCommonScript>().Skin = object.AddChild("", Up * ShotHeight));
}

// Script has to be an ExplosiveScript or derive from it, as WeaponController looks it up by that
// type to set radius and blast.
template <class Script = ExplosiveScript>
GameObject& AddExplosive(GameObject& object) {
  object.Add<Script>();
  return AddPlayerShot<ExplosivesCommonCollider>(object);
}

GameObject& AddFoeShot(GameObject& object) {
  object.SetTag(Constants::TAG_FOE_PROJECTILE);
  // Unlike the ship's shots these are not on the layer that ShootPulse skips.
  AddHitBox(object, Constants::TAG_ENEMY_PROJECTILE_COLLIDER, TargetLayer, EnemyShotFootprint)
      .Add<FoeProjectileCollider>();
  auto& shot = object.Add<FoeProjectileCommonScript>();
  // Set here because CreateProjectile, which does this for the ship's shots, is not involved in
  // enemy fire.
  shot.ExplosionObjectPrefab = ImpactEffect(Hostile);
  shot.EndOfLifePrefab = FizzleEffect(Hostile);
  return *(shot.Skin = object.AddChild("", Up * ShotHeight));
}

// A white-hot bar in a coloured glow.
void AddBolt(GameObject& skin, Color color, float length, float width, float x = 0) {
  AddSketch(skin, [=](const Pen& pen) {
    // The head lies 0.25 ahead of the origin and the tail reaches back from there: a length of 0.9
    // runs from 0.25 to -0.65.
    const Vec3 head{x, 0, 0.25f}, tail = head - Forward * length;
    pen.Decal(Fx().Glow, (head + tail) / 2.f, {width * 5.5f, length * 2}, color.Faded(0.8f));
    pen.Stroke(tail, head, width, color);
    pen.Stroke(tail, head, width * 0.5f, color, White);
  });
}

// Trail and glow go on the skin, but the model is what is returned, so a caller can spin it or add
// flames to it without turning the other two.
GameObject& AddShell(GameObject& skin, std::string_view model, Color color, float trailWidth) {
  skin.Add<Trail>(trailWidth, 0.45f, color, Smoke);
  skin.Add<Sprite>(Fx().Glow, Vec2(1.4f), color.Faded(0.55f), Facing::Up, Blend::Additive);
  return AddModel(skin, model, {}, ShotModelScale);
}

void AddRocket(GameObject& skin, std::string_view model, Color color) {
  AddShell(skin, model, color, 0.16f).Add<EngineFlames>(std::vector{Forward * -0.3f}, color, 0.8f);
}

// Returns the script that AddPlayerShot has added, so that each caller can raise its own flag on
// it.
PlayerProjectileCommonScript& AddSpinner(GameObject& object, std::string_view model, Color color, Vec3 axis) {
  object.Add<RandomRotateScript>(AddShell(AddPlayerShot<PlayerLaserCollider>(object), model, color, 0.22f), 10, axis);
  return *object.Get<PlayerProjectileCommonScript>();
}

void Laser(GameObject& object) { AddBolt(AddPlayerShot<PlayerLaserCollider>(object), Red, 0.9f, 0.2f); }

void DoubleLaser(GameObject& object) {
  GameObject& skin = AddPlayerShot<PlayerLaserCollider>(object);
  // Two bolts, 0.36 apart, on one skin and one hit box: they fly, hit and fade as a single shot.
  for (const float x : {-0.18f, 0.18f}) AddBolt(skin, Lime, 1, 0.14f, x);
}

void Gatling(GameObject& object) { AddBolt(AddPlayerShot<PlayerLaserCollider>(object), Gold, 0.55f, 0.15f); }

void Shotgun(GameObject& object) {
  GameObject& skin = AddPlayerShot<PlayerLaserCollider>(object);
  skin.Add<Trail>(0.22f, 0.18f, Fire, Red);
  AddBolt(skin, Fire, 0.2f, 0.32f);
}

void AsteroidCrusher(GameObject& object) { AddSpinner(object, "crusher", Ice, Up).AsteroidCrusher = true; }

void AsteroidMiner(GameObject& object) { AddSpinner(object, "miner", Gold, Forward).AsteroidMiner = true; }

void ChainBomb(GameObject& object) { AddSpinner(object, "chain_bomb", Lime, Up).ChainEffectBomb = true; }

void AreaBomb(GameObject& object) { AddRocket(AddExplosive(object), "area_bomb", Fire); }

void BigAreaBomb(GameObject& object) { AddRocket(AddExplosive(object), "area_bomb_big", Blue); }

void GuidedMissile(GameObject& object) {
  AddRocket(AddExplosive(object), "missile", Teal);
  // HomingMissile sets the velocity of this body in every step, so the missile would not work
  // without it.
  object.Add<RigidBody>();
  object.Add<PlayerGuidedMissileScript>();
}

void Grenade(GameObject& object) {
  object.Add<RandomRotateScript>(AddShell(AddExplosive<GrenadeProjectileScript>(object), "grenade", Lime, 0.12f), 3,
                                 Up + Right);
  // Shows what the blast will reach.
  AddSketch(object, [&grenade = *object.Get<GrenadeProjectileScript>()](const Pen& pen) {
    // No ring until the grenade is armed, so its appearance also tells that contacts now count.
    if (!grenade.enableCollider) return;
    // Cancels the height of the hop: at a height of 1.5 the ring is drawn 1.5 below the grenade
    // and so stays on the ground. The spin is on the model, so it does not tilt the ring.
    const Vec3 ground = Up * -grenade.Object().Position().y;
    // The radius is read at each drawing, as it is set only after the template has run.
    pen.Circle(ground, grenade.Radius, 0.02f + 0.05f * Pen::Pulse(4), Lime);
  });
}

void PulseBeam(GameObject& object) {
  object.Add<PulseLaserScript>();
  AddSketch(object, 0.4f, [](const Pen& pen) {
    // Half a unit to either side makes the unit length that CreatePulse stretches to the distance.
    const Vec3 end = Forward * 0.5f;
    // Drawn from the widest layer to the narrowest, so that the white core ends up on top.
    pen.Stroke(-end, end, 0.8f * pen.Left(), Blue.Faded(0.6f), Blue.Faded(0.6f), Blend::Additive);
    pen.Stroke(-end, end, 0.38f * pen.Left(), Cyan);
    pen.Stroke(-end, end, 0.18f * pen.Left(), White);
  });
  // The sparks scatter across the beam and not along it. How many there are is left to
  // StartEmission, which knows the length.
  object.Add<ParticleSystem>(ParticleStyle{.Source = Fx().Spark,
                                           .Speed = {0.2f, 1.2f},
                                           .From = White,
                                           .To = Cyan,
                                           .Scatter = {1, 1, 0},
                                           .Area = Forward * 0.5f});
}

void AddLightning(GameObject& object, Color color) {
  AddSketch(object, 0.45f, [color](const Pen& pen) {
    const Vec3 end = Forward * 0.5f;
    pen.Lightning(-end, end, 0.22f * pen.Left(), color);
    pen.Lightning(-end, end, 0.09f * pen.Left(), White);
    pen.Lightning(-end, end, 0.05f * pen.Left(), color, 1);
  });
}

void ElectrolisisBeam(GameObject& object) { AddLightning(object, Gold); }

void ChainBeam(GameObject& object) { AddLightning(object, Lime); }

// The one see-through layer is brief and faint: a big blast covers the screen.
void AddWave(GameObject& object, Color color, float seconds) {
  // At its full size the decal is one unit across, so a scale of twice the radius brings it to the
  // edge of the blast.
  AddSketch(object, seconds * 0.6f,
            [color](const Pen& pen) { pen.Decal(Fx().Shock, {}, Vec2(pen.Out()), color.Faded(pen.Left())); });
  AddShockRing(object, color, 0.5f, seconds, 0.32f);
}

// Looks only; the harm is done by the code that spawns the blast.
void AddBlast(GameObject& object, Color outer, Color inner) {
  AddWave(object, outer, 0.55f);
  AddPuffs(object, outer, Smoke, 20, 0.42f, 1.1f);
  AddPuffs(object, inner, outer, 12, 0.22f, 1.1f);
  AddSparks(object, inner, 16, 0.55f);
  AddFlash(object, inner, 0.5f);
}

}  // namespace

// The tint also picks the muzzle flash, impact and fizzle effects, so keep it in step with the
// colour that the template draws with.
const Gun LaserPrefab{Laser, Red, "sounds/FX/Laser"};
const Gun DoubleLaserPrefab{DoubleLaser, Lime, "sounds/FX/Laser"};
const Gun GatlingPrefab{Gatling, Gold, "sounds/FX/Gatling"};
const Gun ShotgunPrefab{Shotgun, Fire, "sounds/FX/Shotgun"};
const Gun AsteroidCrusherPrefab{AsteroidCrusher, Ice, "sounds/FX/Launch"};
const Gun AsteroidMinerPrefab{AsteroidMiner, Gold, "sounds/FX/Launch"};
const Gun ChainEffectBombProjectilePrefab{ChainBomb, Lime, "sounds/FX/Launch"};
const Gun AreaBombProjectilePrefab{AreaBomb, Fire, "sounds/FX/Launch"};
const Gun AreaBomb6ProjectilePrefab{BigAreaBomb, Blue, "sounds/FX/Launch"};
const Gun GuidedMissilePrefab{GuidedMissile, Teal, "sounds/FX/Launch"};
const Gun GrenadePrefab{Grenade, Lime, "sounds/FX/Launch"};
// This and the next two are beams. CreatePulse spawns them as effects; they have no
// ProjectileScript or hit box and must not be passed to Shoot.
const Gun PulsePrefab{PulseBeam, Cyan, "sounds/FX/Pulse"};
const Gun ElectrolisisPulsePrefab{ElectrolisisBeam, Gold, "sounds/FX/Zap"};
const Gun ChainEffectBombPropagatePrefab{ChainBeam, Lime, "sounds/FX/Zap"};

void AreaBombBlastPrefab(GameObject& object) { AddBlast(object, Fire, Gold); }

void AreaBomb6BlastPrefab(GameObject& object) { AddBlast(object, Blue, Ice); }

void GuidedMissileBlastPrefab(GameObject& object) { AddBlast(object, Teal, Ice); }

void GrenadeBlastPrefab(GameObject& object) { AddBlast(object, Lime, Gold); }

void KamikazeBlastPrefab(GameObject& object) { AddBlast(object, Red, Gold); }

void ElectromagneticPulsePrefab(GameObject& object) {
  // The wave and the two rings differ in length, so the pulse thins out instead of ending all at
  // once.
  AddWave(object, Cyan, 0.6f);
  AddShockRing(object, Blue, 0.38f, 0.8f);
  AddShockRing(object, Violet, 0.24f, 1);
}

void ElectrolisisFieldPrefab(GameObject& object) {
  AddSketch(object, 0.4f, [](const Pen& pen) {
    for (int side = 0; side < 12; ++side) {
      // Corners lie 30 degrees apart at a radius that grows with pen.Out(), up to 0.5 before
      // scaling. Corner 12 is at 360 degrees, on top of corner 0, which closes the ring.
      const auto corner = [&](int i) { return Towards(30.f * static_cast<float>(i)) * (0.5f * pen.Out()); };
      pen.Lightning(corner(side), corner(side + 1), 0.1f * pen.Left(), Gold, side);
    }
  });
}

void FoeLaserPrefab(GameObject& object) { AddBolt(AddFoeShot(object), Hostile, 0.7f, 0.2f); }

void FoeMissilePrefab(GameObject& object) {
  AddRocket(AddFoeShot(object), "foe_missile", Hostile);
  // Needed by the steering in FoeMissileScript, just as for the ship's missile.
  object.Add<RigidBody>();
  object.Add<FoeMissileScript>();
}

void PulseLaserScript::StartEmission(float longitude) const {
  // Keeps the sparks equally dense on short and long beams. The fraction is cut off: 2.57 units
  // give 25 sparks.
  Object().Get<ParticleSystem>()->Cloud.Style.Burst = static_cast<int>(longitude * BeamSparksPerUnit);
}

}  // namespace action
