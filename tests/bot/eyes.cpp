/*
 * Follows foes and shots from frame to frame to learn what one look cannot show: which way a foe
 * is heading, when it fires and how old a shot is. Watch has to run each frame, with the foes
 * before the shots, since a new shot is credited to a foe already known. Look then copies the
 * stage's layout, strikes out what is gone from the scene, adds the tracked foes and shots, and
 * reads the hand off the pad.
 */
#include "bot/eyes.h"

#include <algorithm>
#include <cmath>

#include "action/enemies/enemy_weapons.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/pad/hold_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_controller.h"
#include "bot/cards.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/time/time.h"

namespace bot {

using core::Constants;
using engine::GameObject;
using engine::Time;
using engine::Vec3;

namespace {

// As far as the stage is sure to be laid.
constexpr int SightRows = 20;

Cell CellOf(Vec3 position) { return {int(std::lround(position.x)), int(std::lround(position.z))}; }
Cell ShipCell() { return CellOf(core::Hub().PlayerController()->CurrentPlayerPosition()); }
bool InSight(int row, Cell ship) { return std::abs(row - ship.Z) <= SightRows; }

// Travel may be negative, hence the min and max: a mover at column 1 with a travel of -3 can be
// anywhere from -2 to 1.
bool CanBeAt(const Thing& thing, Cell cell) {
  const int turnX = thing.X + (thing.Moves() ? thing.Travel : 0);
  return cell.Z == thing.Z && cell.X >= std::min(thing.X, turnX) && cell.X <= std::max(thing.X, turnX);
}

const char* TagOf(const Thing& thing) {
  if (thing.IsItem()) return Constants::TAG_ITEM_COLLIDER;
  return thing.IsEnemy() ? Constants::TAG_MINE_COLLIDER : Constants::TAG_OBSTACLE_COLLIDER;
}

// Enemies that are not solid are reported from _foes with their live timing; solid ones are
// checked against the scene like obstacles.
bool IsShip(const Thing& thing) { return thing.IsEnemy() && !thing.IsSolid(); }

// The fraction of its time after which an eased move has come that far.
float UndoEaseInOut(float way) { return way < 0.5f ? std::sqrt(way / 2) : 1 - std::sqrt((1 - way) / 2); }

void CountCards(const engine::Widget& stack, std::vector<Card>& hand) {
  for (const GameObject* object : stack.Object().Children()) {
    if (const auto card = CardOf(*object->Get<action::CardScript>()->Card, core::CurrentShip())) hand.push_back(*card);
  }
}

}  // namespace

Eyes::Eyes() : _layout(SituationAtStart(core::Hub().StageController()->Stage)) { Equip(_layout, core::CurrentShip()); }

void Eyes::Watch() {
  WatchFoes();
  WatchShots();
}

void Eyes::WatchFoes() {
  std::erase_if(_foes, [](const Foe& foe) { return !foe.Object; });
  for (GameObject* object : engine::FindAllWithTag(action::FoeTag)) {
    if (std::ranges::any_of(_foes, [&](const Foe& foe) { return &*foe.Object == object; })) continue;
    const Cell cell = CellOf(object->Position());
    // Ties the object to its entry in the layout by where it is when first seen. One that fits no
    // entry is left out and tried again next frame.
    const auto drawn = std::ranges::find_if(
        _layout.Things, [&](const Thing& thing) { return thing.IsEnemy() && CanBeAt(thing, cell); });
    if (drawn != _layout.Things.end()) _foes.push_back({*object, *drawn, object->Position().x});
  }

  for (Foe& foe : _foes) {
    // A frame without movement keeps the old step, so a foe pausing at a turn does not lose its
    // direction. A step of 0 means it has not been seen moving yet.
    if (const float x = foe.Object->Position().x; x != foe.LastX) foe.Step = x - std::exchange(foe.LastX, x);
    if (!foe.Is.IsGunship()) continue;
    // The glow grows with an out-quadratic ease, and is full when the shot comes.
    const GameObject& glow = *foe.Object->Get<action::EnemyWeapon>()->PrewarmObject;
    // Inverts the ease: at scale 0.75 a quarter is missing, its root is 0.5, and so half the
    // prewarm time is left. A scale of 0 says nothing yet and is skipped below.
    const float missing = std::max(0.0f, 1 - glow.LocalScale().x);
    if (glow.IsActive() && missing < 1) foe.FiresAt = Time::Now() + std::sqrt(missing) * Constants::ENEMY_PREWARM_TIME;
  }
}

void Eyes::WatchShots() {
  std::erase_if(_shots, [](const FiredShot& shot) { return !shot.Object; });
  for (GameObject* object : engine::FindAllWithTag(Constants::TAG_FOE_PROJECTILE)) {
    if (std::ranges::any_of(_shots, [&](const FiredShot& shot) { return &*shot.Object == object; })) continue;
    // Only gunships and towers shoot, so other foes are put infinitely far away and the nearest
    // shooter gets the shot.
    const auto distance = [&](const Foe& foe) {
      return foe.Is.IsGunship() || foe.Is.IsTower() ? glm::distance(foe.Object->Position(), object->Position())
                                                    : INFINITY;
    };
    const auto shooter = std::ranges::min_element(_foes, {}, distance);
    if (shooter != _foes.end()) _shots.push_back({*object, shooter->Is, Time::Now()});
  }
}

// Foes that are inactive or 20 or more rows ahead may stay unknown; waiting for them could hold up
// the turn for nothing.
bool Eyes::KnowsTheRhythms() const {
  const Cell ship = ShipCell();
  return std::ranges::none_of(_foes, [&](const Foe& foe) {
    const bool unknown = (foe.Is.Moves() && foe.Step == 0) || (foe.Is.IsGunship() && !foe.FiresAt);
    return unknown && foe.Is.Z < ship.Z + SightRows && foe.Object->IsActiveInHierarchy();
  });
}

Situation Eyes::Look() const {
  Situation seen = _layout;
  seen.Ship = ShipCell();
  // With the ship at row 30 of a stage of 100, sight ends at 50: EndsAtLastRow is false and gates
  // beyond 50 are dropped.
  seen.LastRow = std::min(_layout.LastRow, seen.Ship.Z + SightRows);
  seen.EndsAtLastRow = seen.LastRow == _layout.LastRow;
  std::erase_if(seen.GateRows, [&](int row) { return row > seen.LastRow; });

  // Ships go because their tracked versions are added below. Anything else stays only while an
  // object with its tag is where it could be, so collected items and destroyed mines disappear.
  std::erase_if(seen.Things, [&](const Thing& thing) {
    if (IsShip(thing) || !InSight(thing.Z, seen.Ship)) return true;
    return std::ranges::none_of(engine::FindAllWithTag(TagOf(thing)),
                                [&](const GameObject* object) { return CanBeAt(thing, CellOf(object->Position())); });
  });
  for (const Foe& foe : _foes) {
    if (IsShip(foe.Is) && InSight(foe.Is.Z, seen.Ship)) seen.Things.push_back(Describe(foe));
  }
  for (const FiredShot& shot : _shots) seen.Shots.push_back(Describe(shot));

  seen.Hand.clear();
  for (const auto& stack : action::CardCanvas().CardsContainers) CountCards(*stack, seen.Hand);
  CountCards(*action::CardCanvas().Hold->CardsContainer, seen.Hand);
  return seen;
}

Thing Eyes::Describe(const Foe& foe) {
  Thing thing = foe.Is;
  if (thing.Moves()) {
    const float legs = UndoEaseInOut(std::clamp((foe.LastX - thing.X) / thing.Travel, 0.0f, 1.0f));
    // The clock covers a round trip of two legs. With legs of 3 seconds, a foe halfway out is at
    // 1.5 and one halfway back at 4.5; a step against the direction of travel means it is coming
    // back.
    thing.MoveClock = (foe.Step * thing.Travel >= 0 ? legs : 2 - legs) * thing.LegSeconds;
  }
  if (foe.FiresAt) thing.SetNextShot(static_cast<float>(*foe.FiresAt - Time::Now()));
  return thing;
}

Shot Eyes::Describe(const FiredShot& fired) {
  const Vec3 at = fired.Object->Position();
  const Vec3 direction = fired.Object->Rotation() * engine::Forward;
  // The heading is measured from the Z axis, so x comes first in atan2.
  Shot shot = fired.Shooter.ShotFrom(at.x, at.z, std::atan2(direction.x, direction.z));
  // ShotFrom describes a shot just fired, so the time since it was first seen is taken off.
  shot.SecondsLeft -= static_cast<float>(Time::Now() - fired.FiredAt);
  return shot;
}

}  // namespace bot
