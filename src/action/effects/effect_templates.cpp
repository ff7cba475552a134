/*
 * Puts the parts together into finished effects and spawns them. An effect is a function that
 * fills an object; those that take a colour return such a function. SpawnEffect makes the object
 * from it and sets its destruction, which also ends the parts. The seconds given there must cover
 * the longest part, or it is cut off.
 */
#include "action/effects/effect_templates.h"

#include "action/effects/effect_parts.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"

namespace action {

using namespace engine;
using namespace palette;

namespace {

GameObject& Fleeting(GameObject& effect, float seconds) {
  DestroyAfter(effect, seconds);
  return effect;
}

// The size scales distances, discs and flash, but not the number of puffs or how long they last.
void AddFireball(GameObject& object, Color outer, float size) {
  AddPuffs(object, outer, Smoke, 9, 0.8f * size, 0.85f * size);
  AddPuffs(object, Gold, Fire, 6, 0.45f * size, 0.7f * size);
  AddFlash(object, Fire, 2.2f * size);
}

// Rings that close in on the object, one after the other.
void AddClosingRings(GameObject& object, Color color, float radius, float seconds) {
  AddSketch(object, seconds, [=](const Pen& pen) {
    for (const float lag : {0.f, 0.2f, 0.4f}) {
      // Each ring has a window of 0.6 of the time: lag 0 runs from the start to 0.6, lag 0.2 from
      // 0.2 to 0.8, and lag 0.4 from 0.4 to the end. Outside its window the value is not above 0
      // or exceeds 1, and the ring is skipped.
      const float left = (pen.Left() + lag - 0.4f) / 0.6f;
      if (left > 0 && left <= 1) pen.Circle({}, radius * left, 0.03f + 0.12f * (1 - left), Mix(White, color, left));
    }
  });
}

}  // namespace

GameObject& SpawnEffect(const Template& effect, Vec3 position, float seconds) {
  return Fleeting(Instantiate(effect, position), seconds);
}

GameObject& SpawnEffect(const Template& effect, GameObject& parent, float seconds) {
  return Fleeting(Instantiate(effect, parent), seconds);
}

Template MuzzleFlash(Color color) {
  // Captured by value, since the template is run after this call has returned.
  return [color](GameObject& object) {
    // Relative to the parent, so this template is meant for the SpawnEffect that takes one.
    object.SetLocalPosition(Forward * 0.8f);
    AddFlash(object, color, 1.1f, 0.16f);
  };
}

Template ImpactEffect(Color color) {
  return [color](GameObject& object) {
    AddFlash(object, color, 1.2f, 0.18f);
    AddSparks(object, color, 7, 0.9f);
  };
}

Template FizzleEffect(Color color) {
  return [color](GameObject& object) { AddFlash(object, color, 0.7f, 0.1f); };
}

void EnemyExplosion(GameObject& object) {
  AddShockRing(object, Hostile, 1.3f);
  AddFireball(object, Hostile, 1);
  AddSparks(object, Gold, 8, 1.6f);
  AddDebris(object, Wreck, 6);
}

void MineExplosion(GameObject& object) {
  AddShockRing(object, Red, 1.6f);
  AddFireball(object, Red, 1.2f);
  AddSparks(object, Fire, 12, 2);
  AddDebris(object, Smoke, 5);
}

void AsteroidExplosion(GameObject& object) {
  AddShockRing(object, Rock, 1.1f);
  AddPuffs(object, Rock, Smoke, 10, 0.8f, 0.7f);
  AddFlash(object, Ice, 1.5f);
  AddDebris(object, Rock, 9, 1.6f);
}

// Debris flies for 0.9 seconds, longer than either ring, so the object should live at least that
// long.
void ShipExplosion(GameObject& object) {
  AddShockRing(object, Gold, 3.6f, 0.7f, 0.3f);
  AddShockRing(object, Red, 2.2f, 0.6f);
  AddFireball(object, Red, 1.7f);
  AddSparks(object, Gold, 22, 3.2f);
  // The counts 8 and 5 also enter the random seeds, which gives the two bursts different patterns
  // at the same place.
  AddDebris(object, look::Paper, 8, 1.4f);
  AddDebris(object, Red, 5, 1.2f);
}

Template PickupEffect(Color color) {
  return [color](GameObject& object) {
    AddShockRing(object, color, 0.75f, 0.3f, 0.12f);
    AddSparks(object, color, 7, 1.1f);
  };
}

void DisabledEffect(GameObject& object) {
  const auto& sparks = object.Add<ParticleSystem>(ParticleStyle{.Source = Fx().Spark,
                                                                .Rate = 12,
                                                                .Speed = {0.5f, 1},
                                                                .Size = {0.25f, 0.45f},
                                                                .From = White,
                                                                .To = Cyan,
                                                                .Direction = Up,
                                                                .Area = Vec3(0.4f)});
  // Has no time limit and holds a reference to the particle system, which must therefore stay on
  // the object as long as the sketch does. Its Emitting flag switches off both sparks and
  // lightning.
  AddSketch(object, [&sparks](const Pen& pen) {
    if (!sparks.Emitting) return;
    const Vec3 across = Towards(pen.Age * 500) * 0.55f;
    pen.Lightning(Up * 0.6f - across, Up * 0.6f + across, 0.05f, Cyan);
  });
}

void BoostEffect(GameObject& object) {
  AddSketch(object, 0.3f, [](const Pen& pen) {
    pen.Arc(Up * 0.15f, 0.8f + 0.25f * pen.Out(), 0.13f * pen.Left(), Ice, -55, 55);
    for (const float side : {-0.85f, 0.85f}) {
      // The rear end moves back twice as fast as the front, so each streak stretches from 0.2 to
      // 1.2 while it fades.
      pen.Stroke({side, 0.15f, 0.2f - pen.Out()}, {side, 0.15f, -2 * pen.Out()}, 0.05f, Ice.Faded(pen.Left()), Clear);
    }
  });
}

void RespawnEffect(GameObject& object) {
  AddClosingRings(object, Cyan, 2.5f, 0.5f);
  AddSketch(object, 0.8f, [](const Pen& pen) {
    // Left runs from 1 to 0, so the sine rises from 0 to 1 at 0.4 seconds and falls back: the beam
    // swells and closes without a jump.
    const float swell = std::sin(pen.Left() * Pi);
    pen.Stroke({}, Up * 5.f, 0.9f * swell, Cyan.Faded(0.8f), Cyan.WithAlpha(0), Blend::Additive);
    pen.Billboard(Fx().Glow, Up * 0.3f, 3 * swell, Ice);
  });
}

void ShieldUpEffect(GameObject& object) { AddShockRing(object, Cyan, 1.5f, 0.35f); }

void GoldRushEffect(GameObject& object) {
  AddShockRing(object, Gold, 1.9f);
  AddSparks(object, Gold, 16, 2.2f);
}

// The radius is in the object's space, so the object's scale sets the real width of the rings.
void GoldMagnetEffect(GameObject& object) { AddClosingRings(object, Gold, 0.5f, 0.55f); }

}  // namespace action
