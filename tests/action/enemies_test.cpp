/*
 * Puts enemies on a small stage and checks what they do as time passes: how they patrol, charge,
 * fire and chase, and what they pay when destroyed. A test builds the stage with Fly, moves the
 * ship with Play, lets time pass through Game and then reads the enemy, its shots or the ship. The
 * fixture finds the enemy by its tag, which suits stages that hold just one. Shots are counted by
 * tag as well, and AwaitShot turns that count into the time between two shots.
 */
#include "action/enemies/enemy_weapons.h"
#include "action/enemies/range_disc.h"
#include "frontend/story/mission.h"
#include "support/run_test.h"

namespace tests {
namespace {

using enum action::MarkerKind;
using enum core::CardType;

class EnemiesTest : public RunTest {
 protected:
  // Looks the enemy up anew at each call and dereferences the result, so one must still be on the
  // stage.
  static engine::GameObject& Foe() { return *engine::FindWithTag(action::FoeTag); }
  static int Shots() { return Count(core::Constants::TAG_FOE_PROJECTILE); }
  static bool IsCharging() { return Foe().Get<action::EnemyWeapon>()->PrewarmObject->IsActive(); }

  // Seconds until the next shot appears.
  double AwaitShot() {
    const double start = engine::Time::Now();
    // A shot already in flight would satisfy the second wait at once, so it has to be gone first.
    Game.WaitFor(
        "the last shot's end", [] { return Shots() == 0; }, 15);
    Game.WaitFor(
        "a shot", [] { return Shots() > 0; }, 15);
    return engine::Time::Now() - start;
  }
};

TEST_F(EnemiesTest, EachKindHasItsPointsAndItsGoal) {
  using enum frontend::GoalType;
  const std::tuple<action::MarkerKind, int, frontend::GoalType> kinds[] = {
      {Mine, 50, minesDestroyed},
      {ShipSimpleStatic, 25, shipsSimpleStaticDestroyed},
      {ShipSimpleMoving, 25, shipsSimpleMovingDestroyed},
      {ShipWarStatic, 35, shipsWarStaticDestroyed},
      {ShipWarMoving, 50, shipsWarMovingDestroyed},
      {AimingLaserTower, 100, aimingLaserTowerDestroyed},
      {MissileTower, 100, missileTowerDestroyed},
  };
  for (const auto& [kind, points, goal] : kinds) {
    Fly({{kind, 1, 2}});
    frontend::Mission& mission = *core::Hub().CurrentMission();
    // A target of 1 lets a single kill meet both goals, the one for this kind and the one for all
    // enemies.
    mission.firstGoal = {.goalType = goal, .valueToMet = 1};
    mission.secondGoal = {.goalType = totalEnemiesDestroyed, .valueToMet = 1};
    // A combo of one card has a multiplier of 1, so the score equals the enemy's plain points.
    Play({CardElectrolisisPulse});
    EXPECT_EQ(Xp(), points);
    EXPECT_TRUE(mission.firstGoal.accomplished && mission.secondGoal.accomplished) << points;
  }
}

TEST_F(EnemiesTest, APatrolGoesThereAndBackAndAPulseHoldsItForFourSecondsFromTheLastOne) {
  Fly({{.Kind = ShipSimpleMoving, .X = 1, .Z = 2, .Travel = -3, .LegSeconds = 1}});
  // The patrol starts at 1 and travels -3, so its far end is 1 - 3 = -2; the limits stop just
  // short of both ends.
  Game.WaitFor(
      "the far end", [] { return Foe().Position().x < -1.99f; }, 1);
  Game.WaitFor(
      "the way back", [] { return Foe().Position().x > 0.99f; }, 1.1);

  Play({CardElectromagneticPulseSmall});
  const engine::Vec3 held = Foe().Position();
  Game.Wait(2);
  Play({CardElectromagneticPulseSmall});
  // 2 + 3.6 seconds after the first pulse its four seconds are long over, so only the second can
  // still hold the ship. The next wait brings that one to 4.2.
  Game.Wait(3.6);
  EXPECT_EQ(Foe().Position(), held);
  Game.Wait(0.6);
  EXPECT_NE(Foe().Position(), held);
}

TEST_F(EnemiesTest, AGunshipChargesUpAndFiresWhereItPointsOnItsBeat) {
  // Turned by 90 degrees, the gun fires along row 2 instead of down its column, so the ship is hit
  // once it has moved up two cells.
  Fly({{.Kind = ShipWarStatic, .X = 4, .Z = 2, .IntervalBetweenShots = 3, .TimeToStart = 2, .EulerY = 90}});
  EXPECT_FALSE(IsCharging());
  Game.Wait(1);
  EXPECT_TRUE(IsCharging());
  AwaitShot();
  EXPECT_NEAR(AwaitShot(), 3, 0.05);

  Play({CardUp2});
  Game.Wait(0.3);
  EXPECT_TRUE(Ship().PlayerDead);
}

TEST_F(EnemiesTest, AMovingGunshipFiresDownTheLaneFromWhereverItIs) {
  // From column -3, a travel of 3 in two seconds brings the gunship to the ship's column 0 just as
  // it starts to fire.
  Fly({{.Kind = ShipWarMoving, .X = -3, .Z = 6, .Travel = 3, .LegSeconds = 2, .TimeToStart = 2}});
  AwaitShot();
  Game.Wait(0.7);
  EXPECT_TRUE(Ship().PlayerDead);
}

TEST_F(EnemiesTest, AShotStillInItsGunIsHarmless) {
  Fly({{.Kind = ShipWarStatic, .Z = 3, .ShotSpeed = 0.2f}});
  AwaitShot();
  Play({CardUp4});
  EXPECT_FALSE(Ship().PlayerDead);
  EXPECT_EQ(Shots(), 0);
}

TEST_F(EnemiesTest, ATowerShowsItsOwnRadiusAndFiresOnlyAtAShipThatStaysWithinIt) {
  Fly({{.Kind = AimingLaserTower, .X = 2, .Z = 4, .AimingRangeRadius = 3}});
  EXPECT_EQ(Foe().Get<action::EnemyTower>()->RangePlane->Object().Scale().x, 5);

  // The tower at (2, 4) is about 4.5 from the ship's start and about 2.8 from (0, 2), so only the
  // upper cell lies within the radius of 3.
  Play({CardUp2, CardDown2});
  Game.Wait(3);
  EXPECT_FALSE(Ship().PlayerDead);

  Play({CardUp2});
  EXPECT_NEAR(AwaitShot(), 0.9, 0.1);
  Game.Wait(0.4);
  EXPECT_TRUE(Ship().PlayerDead);
}

TEST_F(EnemiesTest, AMissileFollowsTheShip) {
  Fly({{.Kind = MissileTower, .Z = 6, .IntervalBetweenShots = 60, .ShotSpeed = 2, .MissileTorque = 2}});
  AwaitShot();
  // A missile that flew straight on would miss a ship three columns away.
  Play({CardLeft3});
  Game.WaitFor(
      "the hit", [] { return Ship().PlayerDead; }, 4);
}

TEST_F(EnemiesTest, AMissileBurnsOut) {
  Fly({{.Kind = MissileTower, .Z = 6, .IntervalBetweenShots = 60, .ShotSpeed = 1, .MissileLife = 2}});
  AwaitShot();
  Game.Wait(1.4);
  EXPECT_EQ(Shots(), 1);
  Game.Wait(0.3);
  EXPECT_EQ(Shots(), 0);
}

TEST_F(EnemiesTest, NoEnemyCanHurtTheShipInTheComboTutorial) {
  Fly(driver::SmallStage({{.Kind = ShipWarStatic, .Z = 4}, {ShipSimpleMoving, -3, 0, 4, 2}}), {}, 41);
  Game.Wait(3);
  EXPECT_FALSE(Ship().PlayerDead);
  // The patrol flies along row 0, where the ship rests, and is destroyed there for its 25 points.
  EXPECT_EQ(Xp(), 25);
}

}  // namespace
}  // namespace tests
