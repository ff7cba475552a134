/*
 * Steers missiles from a repeating step that sets the velocity, checks for the end and then turns
 * the nose. The subclasses only choose the target and say when to give up.
 */
#include "action/weapons/homing_missile.h"

#include "action/enemies/enemies_common_script.h"
#include "action/ship/player_controller.h"
#include "action/weapons/projectile_script.h"
#include "core/hub/game.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace action {

using namespace engine;

namespace {

// Fifty steps a second, so a torque of 0.4 degrees a step turns 20 degrees a second. Changing this
// changes how sharply all missiles turn.
constexpr float SteeringInterval = 0.02f;

}  // namespace

void HomingMissile::Start() {
  target = FindTarget();
  startTime = Time::Now();
  InvokeRepeating(0, SteeringInterval, [this] { UpdateRigidBody(); });
}

void HomingMissile::UpdateRigidBody() {
  Object().Get<RigidBody>()->Velocity = Object().Rotation() * Forward * MissileSpeed;
  if (GivesUp()) {
    CancelInvoke();
    return;
  }
  // The age is rounded to whole seconds, so a life of 10 ends after about 9.5 s.
  if (MissileLife <= std::nearbyint(Time::Now() - startTime)) {
    CancelInvoke();
    Object().Get<ProjectileScript>()->CreateEndOfLife();
    return;
  }
  // A target that is gone is replaced here; turning resumes in the next step.
  if (!target) {
    target = FindTarget();
    return;
  }
  const Quat aim = LookRotation(target->Position() - Object().Position());
  Object().SetRotation(RotateTowards(Object().Rotation(), aim, MissileTorque));
}

GameObject* PlayerGuidedMissileScript::FindTarget() const {
  const Vec3 position = Object().Position();
  const auto distance = [&](const GameObject& object) { return glm::distance(object.Position(), position); };
  GameObject* nearest = nullptr;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(position, MissileTargetRangeRadius)) {
    GameObject& object = collider->Object();
    if (!object.GetInParent<EnemiesCommonScript>()) continue;
    if (!nearest || distance(object) < distance(*nearest)) nearest = &object;
  }
  // Null when no enemy is in range, and the missile flies straight on.
  return nearest;
}

GameObject* FoeMissileScript::FindTarget() const { return &core::Hub().PlayerController()->Object(); }

bool FoeMissileScript::GivesUp() const { return !core::Hub().PlayerController()->IsTargetable(); }

}  // namespace action
