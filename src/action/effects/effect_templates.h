// The one-off effects of a run. They are only seen: none has a collider or a sound.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/game_object.h"

namespace action {

// Makes the effect in the world, or as a child that moves with its parent, and destroys it after that much game time.
engine::GameObject& SpawnEffect(const engine::Template& effect, engine::Vec3 position, float seconds);
engine::GameObject& SpawnEffect(const engine::Template& effect, engine::GameObject& parent, float seconds);

// Shots: leaving the gun ahead of the parent, hitting something, and running out.
engine::Template MuzzleFlash(engine::Color color);
engine::Template ImpactEffect(engine::Color color);
engine::Template FizzleEffect(engine::Color color);

void EnemyExplosion(engine::GameObject& object);
void MineExplosion(engine::GameObject& object);
void AsteroidExplosion(engine::GameObject& object);
void ShipExplosion(engine::GameObject& object);
engine::Template PickupEffect(engine::Color color);
// Crackles until its particle system stops emitting.
void DisabledEffect(engine::GameObject& object);

// Around the ship. The boost points along the object's forward direction; the magnet is one unit across.
void BoostEffect(engine::GameObject& object);
void RespawnEffect(engine::GameObject& object);
void ShieldUpEffect(engine::GameObject& object);
void GoldRushEffect(engine::GameObject& object);
void GoldMagnetEffect(engine::GameObject& object);

}  // namespace action
