/*
 * Turns contacts into damage, points, pickups and destruction. A collider's tag is looked up as a
 * kind, the kind picks the rule, and the rule reaches the scripts that own the colliders through
 * their parents. Where a contact may count only once, Claim comes first and the effects follow
 * only if it succeeds; the electromagnetic pulse goes without it. The boolean results tell the
 * caller whether its projectile is used up or whether the target was affected.
 */
#include "action/collisions/collision_controller.h"

#include <map>

#include "action/collisions/hit_controller.h"
#include "action/collisions/triggers.h"
#include "action/enemies/enemies_common_script.h"
#include "action/items/items_common_script.h"
#include "action/items/obstacle_common_script.h"
#include "action/ship/player_controller.h"
#include "action/stage/reload_gate.h"
#include "action/stage/stage_controller.h"
#include "action/weapons/projectile_script.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "economy/quests/challenge_controller.h"
#include "frontend/story/goal_struct.h"
#include "frontend/story/mission.h"
#include "frontend/tutorials/tutorial_info.h"

namespace action {
namespace {

using core::Constants;
using core::Hub;
using core::SoundFxManager;
using core::Status;
using engine::Collider;
using frontend::GoalType;

// Other covers every tag that KindOf does not list, the stage's triggers among them.
enum class Kind { Enemy, Mine, EnemyShot, Item, Obstacle, Boundary, DeathWall, Other };

Kind KindOf(const Collider& collider) {
  static const std::map<std::string, Kind> kinds = {
      {Constants::TAG_ENEMY_COLLIDER, Kind::Enemy},
      {Constants::TAG_MINE_COLLIDER, Kind::Mine},
      {Constants::TAG_ENEMY_PROJECTILE_COLLIDER, Kind::EnemyShot},
      {Constants::TAG_ITEM_COLLIDER, Kind::Item},
      {Constants::TAG_OBSTACLE_COLLIDER, Kind::Obstacle},
      {Constants::TAG_BOUNDARY_COLLIDER, Kind::Boundary},
      {Constants::TAG_DEATHWALL_COLLIDER, Kind::DeathWall},
  };
  const auto found = kinds.find(collider.Tag());
  return found == kinds.end() ? Kind::Other : found->second;
}

bool IsFoe(Kind kind) { return kind == Kind::Enemy || kind == Kind::Mine; }

// Enemy shots and death walls are left out. Callers that want a projectile to react to an enemy's
// shot test for that kind themselves.
bool StopsShots(Kind kind) {
  return IsFoe(kind) || kind == Kind::Item || kind == Kind::Obstacle || kind == Kind::Boundary;
}

template <class Script>
Script& Owner(const Collider& collider) {
  // The result is dereferenced unchecked, so call this only once the kind or the caller guarantees
  // that such a script is on the object or above it.
  return *collider.Object().GetInParent<Script>();
}

// Marks all the colliders as hit, unless one of them is already: then this contact does not count.
template <class... Colliders>
bool Claim(const Colliders&... colliders) {
  // All the marks are read before one is set, so a refused contact leaves every collider as it
  // was.
  if ((Owner<HitController>(colliders).Collided || ...)) return false;
  (Owner<HitController>(colliders).Hit(), ...);
  return true;
}

void ReportGoal(GoalType goal) {
  if (frontend::Mission* mission = Hub().CurrentMission()) mission->GoalAction(goal);
}

bool InComboTutorial() {
  const frontend::Mission* mission = Hub().CurrentMission();
  return mission && mission->MissionId == frontend::TutorialInfo::TutorialComboMissionId;
}

void Score(const EnemiesCommonScript& enemy, int comboMultiplier) {
  enemy.ShowXp(Status().AddCurrentActionLoopPointsAmount(enemy.Points(), comboMultiplier));
}

// The one place where a kill counts towards goals and challenges. Points are separate, because
// some kills earn none.
void Kill(EnemiesCommonScript& enemy, bool chain, int comboMultiplier) {
  enemy.DestroyEnemy(chain, comboMultiplier);
  ReportGoal(GoalType::totalEnemiesDestroyed);
  ReportGoal(enemy.goalType);
  economy::ChallengeController::Perform(core::ChallengeType::DestroyEnemies);
}

// What the ship's weapons do to an enemy, a mine or an enemy's shot.
void Strike(const Collider& target, bool chain, int comboMultiplier) {
  if (KindOf(target) == Kind::EnemyShot) {
    Owner<FoeProjectileCollider>(target).DestroyProjectile();
    return;
  }
  auto& enemy = Owner<EnemiesCommonScript>(target);
  // Shots still in flight after the ship's death go on killing, but no longer score.
  if (!Hub().PlayerController()->PlayerDead) Score(enemy, comboMultiplier);
  Kill(enemy, chain, comboMultiplier);
}

void Crash(PlayerController& ship) {
  ship.PlayerDamageReceived();
  SoundFxManager::PlayerCollision();
}

// A ship that comes through unharmed claims only the foe, so it can ram several in a row.
// Otherwise its own mark is claimed too, and while that stays set further crashes are refused.
void ShipMeetsFoe(Collider& own, Collider& other, int comboMultiplier) {
  auto& ship = Owner<PlayerController>(own);
  auto& enemy = Owner<EnemiesCommonScript>(other);
  const bool mine = KindOf(other) == Kind::Mine;
  const bool rams = ship.PlayerIsTweening() || Owner<PlayerCollider>(own).Teleport || InComboTutorial();
  // Ramming does not help against a mine: only the shield or a disabled mine spares the ship.
  const bool safe = ship.ShieldEnabled || (mine ? enemy.EnemyDisabled : rams);
  if (!(safe ? Claim(other) : Claim(own, other))) return;

  if (safe) {
    SoundFxManager::EnemyDestroyedWithDash();
  } else {
    Crash(ship);
  }
  // An enemy that damages the ship dies without giving points, whereas a mine scores either way.
  // Both still count as kills.
  if (safe || mine) Score(enemy, comboMultiplier);
  Kill(enemy, false, comboMultiplier);
}

void ShipMeetsShot(Collider& own, Collider& other) {
  auto& ship = Owner<PlayerController>(own);
  const auto& shot = Owner<FoeProjectileCollider>(other);
  // A shot still launching does no damage, yet it is destroyed like the others.
  const bool safe = ship.ShieldEnabled || shot.Launching || InComboTutorial();
  if (!(safe ? Claim(other) : Claim(own, other))) return;
  if (!safe) Crash(ship);
  shot.DestroyProjectile();
}

void ShipMeetsSolid(Collider& own, Collider& other) {
  auto& ship = Owner<PlayerController>(own);
  // The shield breaks obstacles only. In all other cases just the ship is claimed, so the solid
  // thing stays and remains able to hit again.
  if (KindOf(other) != Kind::Obstacle || !ship.ShieldEnabled) {
    if (Claim(own)) Crash(ship);
    return;
  }
  if (!Claim(other)) return;
  Owner<ObstacleCommonScript>(other).DestroyObstacle(false);
  SoundFxManager::EnemyDestroyedWithDash();
}

void CollectGold(ItemsCommonScript& gold, int comboMultiplier) {
  // Gold pulled by the magnet may arrive after its combo has ended.
  const int multiplier = std::max(comboMultiplier, CarriedMultiplier(gold));
  gold.ShowTextGold(Status().AddCurrentActionLoopGoldAmount(Constants::PLAYER_DEFAULT_GOLD_AMOUNT, multiplier));
  if (core::CurrentShip().Type == core::ShipType::ShipTypeHarvester) {
    gold.ShowTextXP(
        Status().AddCurrentActionLoopPointsAmount(Constants::PLAYER_HARVESTER_GOLD_XP_POINTS, comboMultiplier));
  }
  SoundFxManager::GoldCollected();
  ReportGoal(GoalType::goldCollected);
  if (Hub().CurrentMission()) economy::ChallengeController::Perform(core::ChallengeType::CollectGoldNuggets);
}

// Gold and diamonds are told by the tag of the item's own object, not of its collider. Whatever
// has another tag counts as a loot box.
void Collect(ItemsCommonScript& item, int comboMultiplier) {
  const std::string& tag = item.Object().Tag();
  if (tag == Constants::TAG_GOLD_ITEM_TYPE) {
    CollectGold(item, comboMultiplier);
  } else if (tag == Constants::TAG_DIAMOND_ITEM_TYPE) {
    Status().AddCurrentActionLoopDiamondAmount(1);
    SoundFxManager::DiamondCollected();
    ReportGoal(GoalType::diamondCollected);
  } else {
    Status().AddCurrentActionLoopLootBoxAmount(1);
    SoundFxManager::BoxCollected();
    ReportGoal(GoalType::lootBoxCollected);
  }
  item.DestroyItem();
}

void ShipMeetsStageTrigger(Collider& own, Collider& trigger) {
  StageController& stage = *Hub().StageController();
  const std::string& tag = trigger.Tag();
  if (tag == Constants::TAG_PRE_END_OF_STAGE_COLLIDER) {
    stage.PlayerReachedPreStageEnd();
    // Removing the trigger lets this stage event happen only once.
    engine::DestroyComponent(trigger);
  } else if (tag == Constants::TAG_END_OF_STAGE_COLLIDER) {
    if (!Owner<PlayerController>(own).PlayerDead) stage.PlayerReachedStageEnd();
  } else if (tag == Constants::TAG_TRANSPORT_SHIP_COLLIDER) {
    stage.PlayerReachedTransportShip();
  } else if (tag == Constants::TAG_DECK_RELOAD_COLLIDER) {
    Owner<ReloadGate>(trigger).Pass();
  }
}

}  // namespace

void CollisionController::PlayerCollision(Collider& ship, Collider& other, int comboMultiplier) {
  // While the ship is leaping, each contact is treated as Other. Stage triggers still work, since
  // they are told apart by tag, and enemies, shots and items match none of those tags.
  switch (Owner<PlayerCollider>(ship).SpaceLeaping ? Kind::Other : KindOf(other)) {
    case Kind::Enemy:
    case Kind::Mine: ShipMeetsFoe(ship, other, comboMultiplier); return;
    case Kind::EnemyShot: ShipMeetsShot(ship, other); return;
    case Kind::Item:
      if (Claim(other)) Collect(Owner<ItemsCommonScript>(other), comboMultiplier);
      return;
    case Kind::Obstacle:
    case Kind::Boundary:
    case Kind::DeathWall: ShipMeetsSolid(ship, other); return;
    case Kind::Other: ShipMeetsStageTrigger(ship, other); return;
  }
}

bool CollisionController::PlayerProjectileCollision(Collider& shot, Collider& other) {
  const auto& projectile = Owner<PlayerProjectileCommonScript>(shot);
  const Kind kind = KindOf(other);
  // Only these two kinds of shot break an obstacle. An ordinary one falls through to the next test
  // and is merely used up.
  if (kind == Kind::Obstacle && (projectile.AsteroidCrusher || projectile.AsteroidMiner)) {
    if (!Claim(shot, other)) return false;
    SoundFxManager::BigExplosion();
    Owner<ObstacleCommonScript>(other).DestroyObstacle(projectile.AsteroidMiner);
    return true;
  }
  // An item, obstacle or boundary uses up the shot and is itself left unclaimed. A death wall or
  // an unlisted tag returns false, and the shot flies on.
  if (!IsFoe(kind) && kind != Kind::EnemyShot) return StopsShots(kind) && Claim(shot);

  // If the target was already hit, the shot is not marked and may go on to strike something else.
  if (!Claim(shot, other)) return false;
  // The multiplier is the one the shot carries, not the ship's present one.
  Strike(other, projectile.ChainEffectBomb, CarriedMultiplier(shot));
  if (IsFoe(kind)) SoundFxManager::NormalExplosion();
  return true;
}

bool CollisionController::PlayerExplosivesProjectileCollision(Collider& explosive, Collider& other) {
  SoundFxManager::BigExplosion();
  const Kind kind = KindOf(other);
  // Only the explosive is claimed. Claiming the target here would make PlayerBlastCollision refuse
  // it when the blast arrives.
  return (StopsShots(kind) || kind == Kind::EnemyShot) && Claim(explosive);
}

// The ship is dealt with elsewhere: ShipMeetsShot destroys the shot that hits it.
bool CollisionController::EnemyProjectileCollision(Collider& other) { return StopsShots(KindOf(other)); }

bool CollisionController::PlayerBlastCollision(Collider& other, bool chainEffect, int comboMultiplier) {
  SoundFxManager::BigExplosion();
  const Kind kind = KindOf(other);
  // Items, obstacles and boundaries are turned away before the claim, so a blast leaves no mark on
  // them.
  if ((!IsFoe(kind) && kind != Kind::EnemyShot) || !Claim(other)) return false;
  Strike(other, chainEffect, comboMultiplier);
  return true;
}

// Nothing is claimed, so a foe caught by the pulse can still be shot or rammed afterwards.
bool CollisionController::PlayerElectromagneticPulseCollision(Collider& other, float seconds) {
  const Kind kind = KindOf(other);
  if (kind == Kind::EnemyShot) Owner<FoeProjectileCollider>(other).DestroyProjectile();
  if (IsFoe(kind)) Owner<EnemiesCommonScript>(other).DisableEnemy(seconds);
  return kind == Kind::EnemyShot || IsFoe(kind);
}

void CollisionController::DeatchWallCollision(Collider& other) {
  const Kind kind = KindOf(other);
  if (kind == Kind::Boundary || kind == Kind::Other || !Claim(other)) return;
  // Goes round Kill and Score on purpose of the rule: what the wall sweeps away brings no points,
  // goals or challenge progress.
  if (IsFoe(kind)) Owner<EnemiesCommonScript>(other).DestroyEnemy(false, 0);
  if (kind == Kind::EnemyShot) Owner<FoeProjectileCollider>(other).DestroyProjectile();
  if (kind == Kind::Item) Owner<ItemsCommonScript>(other).DestroyItem();
  if (kind == Kind::Obstacle) Owner<ObstacleCommonScript>(other).DestroyObstacle(false);
}

}  // namespace action
