/*
 * Drives the arcade's wall by setting its velocity from the ship's z on each physics step. Start
 * takes speeds, distance and length from the current arcade level, or keeps the defaults when
 * there is none. Stopping and resuming switch motion and collider together, with a tween back in
 * between.
 */
#include "action/stage/death_wall_script.h"

#include "action/collisions/collision_controller.h"
#include "action/collisions/hit_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/scenery.h"
#include "action/stage/stage_geometry.h"
#include "core/hub/game.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "online/backend/play_fab_controller.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

constexpr float FallBackSeconds = 0.2f;
constexpr float WallDepth = 0.3f;

float ShipZ() { return core::Hub().PlayerController()->CurrentPlayerPosition().z; }

}  // namespace

void DeathWallScript::Start() {
  if (const auto& level = core::Hub().PlayFabController->CurrentArcadeLevel) {
    _initialSpeed = level->speed;
    _initialDistance = level->distance;
    _maxSpeed = level->maxSpeed;
    _length = level->length;
  }
  Object().SetPosition(CalculatePosition(ShipZ()));
  Object().Get<Collider>()->Teleported();
}

void DeathWallScript::FixedUpdate() {
  // SetMoving has zeroed the velocity already, and during the fall back only the tween may move
  // the wall.
  if (!_moving) return;
  Object().Get<RigidBody>()->Velocity = Forward * CalculateSpeed(ShipZ());
  CheckWallAlert();
}

void DeathWallScript::OnTriggerEnter(Collider& other) { CollisionController::DeatchWallCollision(other); }

void DeathWallScript::StopMovement() {
  SetMoving(false);
  core::Hub().PlayerController()->WallAlert->SetActive(false);
}

void DeathWallScript::ResumeMovement(float playerPosZ) {
  // Stopping first keeps the collider off until the tween has ended and SetMoving(true) runs.
  StopMovement();
  Play(MoveTo(Object(), CalculatePosition(playerPosZ), FallBackSeconds).Call([this] { SetMoving(true); }));
}

void DeathWallScript::SetMoving(bool moving) {
  _moving = moving;
  Object().Get<RigidBody>()->Velocity = Vec3(0);
  Object().Get<Collider>()->SetEnabled(moving);
}

Vec3 DeathWallScript::CalculatePosition(float shipZ) const {
  // The minimum means that the wall never jumps forward. With a distance of 20 and the ship at 50,
  // a wall at 45 goes to 30, but one at 10 stays there.
  return Forward * std::min(Object().Position().z, shipZ - std::abs(_initialDistance));
}

float DeathWallScript::CalculateSpeed(float shipZ) const {
  // Grows linearly: with speeds 4 and 10 and a length of 300, a ship at 150 gives 4 + 6 / 300 *
  // 150 = 7. A ship behind the start counts as 0.
  return _initialSpeed + (_maxSpeed - _initialSpeed) / _length * std::max(shipZ, 0.f);
}

void DeathWallScript::CheckWallAlert() const {
  GameObject& alert = *core::Hub().PlayerController()->WallAlert;
  alert.SetActive(ShipZ() - Object().Position().z <= Constants::DEATHWALL_ALERT_DISTANCE);
  alert.SetPosition(Object().Position());
}

void DeathWallPrefab(GameObject& object) {
  object.SetTag(Constants::TAG_DEATHWALL_COLLIDER);
  object.Layer = IgnoreRaycastLayer;
  object.Add<BoxCollider>(Vec3(TriggerWidth, ColliderHeight, WallDepth), Up * ColliderCentreY);
  object.Add<DeathWallScript>();
  object.Add<RigidBody>();
  AddDeathWallScenery(object);
}

}  // namespace action
