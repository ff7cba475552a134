/*
 * Assembles each kind of enemy from shared helpers. AddEnemy comes first in each loader and lays
 * the base: tag, hit box, EnemiesCommonScript and a skin child. The models hang below the skin,
 * while the scripts that move, aim and fire sit on the object itself, so hovering and banking
 * shift what is seen without the hit box. The marker's settings are copied into the scripts'
 * fields here, before those scripts go to work.
 */
#include "action/enemies/enemy_templates.h"

#include "action/collisions/hit_controller.h"
#include "action/effects/effect_templates.h"
#include "action/effects/engine_flames.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"
#include "action/enemies/enemies_common_script.h"
#include "action/enemies/enemies_moving_script.h"
#include "action/enemies/enemy_weapons.h"
#include "action/enemies/range_disc.h"
#include "action/items/idle_motion.h"
#include "action/stage/stage_geometry.h"
#include "frontend/story/goal_struct.h"

namespace action {

using namespace engine;
using core::Constants;
using core::EnemyType;
using frontend::GoalType;

namespace {

// Holds for enemies that do not hover; LevitationScript replaces it with a random height of its
// own.
constexpr float SkinHeight = 0.25f;
constexpr float ModelScale = 1.15f;
// Caps only the drawn sight line. The laser still flies the marker's full LaserRange.
constexpr float LongestSight = 6;

// Gives the skin.
GameObject& AddEnemy(GameObject& object, EnemyType type, GoalType goal) {
  const bool mine = type == EnemyType::Mine;
  object.SetTag(FoeTag);
  AddHitBox(object, mine ? Constants::TAG_MINE_COLLIDER : Constants::TAG_ENEMY_COLLIDER, TargetLayer, MarkerFootprint);
  auto& enemy = object.Add<EnemiesCommonScript>();
  enemy.EnemyType = type;
  enemy.goalType = goal;
  enemy.explosionObjectPrefab = mine ? MineExplosion : EnemyExplosion;
  enemy.AddTouchedIndicator(mine ? palette::Red : palette::Lime, 0.62f);
  // The script keeps the skin too, because SetDisabled recolours the models below it.
  return *(enemy.skin = object.AddChild("", Up * SkinHeight));
}

Model& AddPart(GameObject& parent, std::string_view name) {
  Model& model = AddModel(parent, name, {}, ModelScale);
  model.Ink = ThinInk;
  return model;
}

// Turned to face the ship's side of the lane, and from there by `eulerY`.
GameObject& AddBody(GameObject& skin, std::string_view model, float eulerY = 0) {
  GameObject& body = skin.AddChild("");
  body.SetLocalRotation(Euler(0, eulerY + 180, 0));
  AddPart(body, model);
  return body;
}

// The patrol's row is marked, so that the player can see where it is not safe to rest.
void AddMover(GameObject& object, GameObject& skin, const MarkerRecord& marker) {
  auto& mover = object.Add<EnemiesMovingScript>();
  mover.movementAmount = marker.Travel;
  mover.speed = marker.LegSeconds;
  // The skin banks instead of the object, so the hit box and the marks of the row stay level.
  mover.ObjectToRotate = skin;
  // The marker is captured by value, because the sketch is drawn long after the loader has
  // returned.
  AddSketch(object, [&object, marker](const Pen& pen) {
    // The left end of the row, relative to the object. Taking off the object's present x keeps the
    // marks in place while it patrols: X = 2 and Travel = -3 put the left end at -1, so with the
    // object at 0.5 the row starts at -1.5.
    const float start = static_cast<float>(marker.X + std::min(marker.Travel, 0)) - object.LocalPosition().x;
    // Both ends get a mark: a Travel of 3 or -3 gives seven, from 0 to 3. Steps of 0.5 are exact
    // in a float, so rounding cannot lose the last one.
    for (float x = 0; x <= static_cast<float>(std::abs(marker.Travel)); x += 0.5f) {
      pen.Decal(Fx().Disc, Right * (start + x), Vec2(0.11f), palette::Hostile.Faded(0.55f), Blend::Normal);
    }
  }).Order = -1;
}

// The charge-up is a ball of light at the muzzle, and a sight that reaches out along the line of fire.
template <class Weapon>
Weapon& AddWeapon(GameObject& object, GameObject& gun, const MarkerRecord& marker) {
  auto& weapon = object.Add<Weapon>();
  weapon.intervalBetweenShots = marker.IntervalBetweenShots;
  weapon.timeToStart = marker.TimeToStart;
  weapon.ObjectToRotate = gun;
  weapon.PrewarmObject = gun.AddChild("", {0, 0.1f, 0.65f});
  // Stays hidden until Prewarm shows it for the length of a charge-up.
  weapon.PrewarmObject->SetActive(false);
  // The reach is worked out once and stored in the sketch, which must not hold on to the marker: a
  // LaserRange of 10 is drawn as 6, one of 4 as 4.
  AddSketch(*weapon.PrewarmObject, [reach = std::min(marker.LaserRange, LongestSight)](const Pen& pen) {
    pen.Stroke({}, Forward * reach, 0.06f, palette::Hostile, palette::Hostile.WithAlpha(0));
    pen.Billboard(Fx().Glow, {}, 1.3f, palette::Hostile);
    pen.Billboard(Fx().Spark, {}, 0.5f + 0.25f * Pen::Pulse(9), White, Blend::Normal, pen.Age * 200);
  });
  return weapon;
}

// Kept apart from AddWeapon because the missile tower has no laser fields. It hands the weapon
// back so that a caller can set more on it.
template <class Weapon>
Weapon& WithLaser(Weapon& weapon, const MarkerRecord& marker) {
  weapon.laserSpeed = marker.ShotSpeed;
  weapon.laserRange = marker.LaserRange;
  return weapon;
}

// The base hangs on the skin and never turns with the aim; only the head becomes the weapon's
// ObjectToRotate.
template <class Tower>
Tower& AddTower(GameObject& object, GameObject& skin, std::string_view head, const MarkerRecord& marker) {
  AddPart(skin, "tower_base");
  auto& tower = AddWeapon<Tower>(object, AddBody(skin, head), marker);
  tower.AimingRangeRadius = marker.AimingRangeRadius;
  tower.RangePlane = object.AddChild("").Add<RangeDisc>();
  // The ring is one unit across, so its scale is its diameter. A radius of 6 gives 11, a ring 5.5
  // from the centre, half a unit inside the distance at which the tower locks on to the ship's
  // position.
  tower.RangePlane->Object().SetScale(static_cast<float>(2 * marker.AimingRangeRadius - 1));
  return tower;
}

}  // namespace

void FoeMineLoader(GameObject& object, const MarkerRecord&) {
  GameObject& skin = AddEnemy(object, EnemyType::Mine, GoalType::minesDestroyed);
  // A speed of 0.7 makes 63 degrees a second, as the script counts in quarter turns.
  object.Add<RandomRotateScript>(AddPart(skin, "enemy_mine"), 0.7f);
  object.Add<LevitationScript>(skin);
  // Asks for the state at each draw, so the warning goes out while the mine is disabled and comes
  // back with it.
  AddSketch(skin, [&mine = *object.Get<EnemiesCommonScript>()](const Pen& pen) {
    if (mine.EnemyDisabled) return;
    // A warning lamp, and a ring that sets it apart from the enemies that may be rammed.
    pen.Billboard(Fx().Glow, Up * 0.5f, 0.65f, palette::Fire.Faded(0.4f + 0.6f * Pen::Pulse(1.5f)));
    pen.Decal(Fx().Shock, {}, Vec2(1.15f), palette::Red, Blend::Normal);
  });
}

void FoeShipSimpleStaticLoader(GameObject& object, const MarkerRecord&) {
  GameObject& skin = AddEnemy(object, EnemyType::ShipSimpleStatic, GoalType::shipsSimpleStaticDestroyed);
  AddBody(skin, "enemy_simple_static");
  object.Add<LevitationScript>(skin);
}

void FoeShipSimpleMovingLoader(GameObject& object, const MarkerRecord& marker) {
  GameObject& skin = AddEnemy(object, EnemyType::ShipSimpleMoving, GoalType::shipsSimpleMovingDestroyed);
  // The flames belong to the body, below the skin, so that they bank with the ship.
  AddBody(skin, "enemy_simple_moving").Add<EngineFlames>(std::vector<Vec3>{{0, 0, -0.47f}}, palette::Hostile, 0.8f);
  AddMover(object, skin, marker);
}

void FoeShipWarStaticLoader(GameObject& object, const MarkerRecord& marker) {
  GameObject& skin = AddEnemy(object, EnemyType::ShipWarStatic, GoalType::shipsWarStaticDestroyed);
  GameObject& body = AddBody(skin, "enemy_war_static", marker.EulerY);
  // The same angle goes to the body and to the gun, and both add 180 to it. If only one were
  // changed, the shots would no longer leave along the ship's nose.
  WithLaser(AddWeapon<EnemiesLaserScript>(object, body, marker), marker).eulerY = marker.EulerY;
}

void FoeShipWarMovingLoader(GameObject& object, const MarkerRecord& marker) {
  GameObject& skin = AddEnemy(object, EnemyType::ShipWarMoving, GoalType::shipsWarMovingDestroyed);
  GameObject& body = AddBody(skin, "enemy_war_moving");
  body.Add<EngineFlames>(std::vector<Vec3>{{-0.2f, 0.03f, -0.55f}, {0.2f, 0.03f, -0.55f}}, palette::Hostile, 0.7f);
  AddMover(object, skin, marker);
  // eulerY keeps its default of 0, which matches a body added without an extra turn. The shot
  // takes its heading from that field and not from the body, so banking does not spoil the aim.
  WithLaser(AddWeapon<EnemiesLaserScript>(object, body, marker), marker);
}

void FoeAimingLaserTowerLoader(GameObject& object, const MarkerRecord& marker) {
  GameObject& skin = AddEnemy(object, EnemyType::AimingLaserTower, GoalType::aimingLaserTowerDestroyed);
  WithLaser(AddTower<EnemiesAimingLaserScript>(object, skin, "tower_laser_head", marker), marker);
}

void FoeMissileTowerLoader(GameObject& object, const MarkerRecord& marker) {
  GameObject& skin = AddEnemy(object, EnemyType::MissileTower, GoalType::missileTowerDestroyed);
  // A missile has no range setting, but the sight of the charge-up still takes its reach from the
  // marker's LaserRange.
  auto& tower = AddTower<EnemiesMissileScript>(object, skin, "tower_missile_head", marker);
  tower.MissileSpeed = marker.ShotSpeed;
  tower.MissileTorque = marker.MissileTorque;
  tower.MissileLife = marker.MissileLife;
}

}  // namespace action
