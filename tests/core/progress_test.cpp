/*
 * Checks what a player gains and spends over time: experience, ships, energy, scramble slots, loot
 * boxes, run totals, and the remote values and formulas that tune them. Time passes in two ways:
 * RunFor plays frames, as when the game is open, and StayAway moves the wall clock while it is in
 * the background. Experience and Formula are pure calculations and need no hub, whereas the
 * ProgressTest cases work on the live record, where BuyShip also changes which ship is current.
 */
#include "core/progress/xp_level_status.h"
#include "core/tuning/formula_parser.h"
#include "core/tuning/remote_variables.h"
#include "platform/backend/remote_settings.h"
#include "support/hub_test.h"

namespace core {
namespace {

using enum ShipType;
using testing::ElementsAre;

class ProgressTest : public tests::HubTest {
 protected:
  // Some tests play whole minutes, which stay cheap at ten frames a second.
  ProgressTest() { FrameRate = 10; }

  // A negative time sets the clock back, as when a player changes the device's date.
  void StayAway(double seconds) {
    Engine.SetInBackground(true);
    Clock.Advance(seconds);
    Engine.SetInBackground(false);
  }

  // Gives null when the warehouse has no free slot. Otherwise the pointer is the very box that the
  // warehouse holds, so tests can change it directly and compare it by identity.
  static std::shared_ptr<LootBoxModel> AddBox(LootBoxSizeType size) {
    auto box = std::make_shared<LootBoxModel>();
    box->placeholder = false;
    box->lootBoxSize = size;
    return Record().AddLootBoxToWareHouse(box) ? box : nullptr;
  }
};

TEST(Experience, TheLevelTableChangesPaceAtItsBands) {
  // An entry is the points needed to climb to that level from the one before, not a running total.
  // The values fit steps of 1000 that become 1500 at level 21, 2000 at 32, 2500 at 42 and 3000 at
  // 52: 20500 + 10 x 1500 + 2000 = 37500.
  const std::pair<int, int> scores[] = {{2, 1000}, {21, 20500}, {32, 37500}, {42, 58000}, {52, 83500}, {100, 227500}};
  for (const auto& [level, score] : scores) EXPECT_EQ(Constants::PLAYER_LEVEL_SCORE[level], score);
}

TEST(Experience, AGainClimbsLevelByLevelAndStopsAtTheTop) {
  // 250 + 2750 = 3000, which pays exactly 1000 for level 2 and 2000 for level 3, so nothing is
  // left over.
  const auto exact = XpProgressionStatusStruct::StatusStructWithData({.Level = 1, .Experience = 250}, 2750);
  EXPECT_THAT(exact.RaisedLevels, ElementsAre("2", "3"));
  EXPECT_EQ(exact.CurrentlevelStatus.XpPoints, 0);
  EXPECT_EQ(exact.InitialLevelStatus.MissingPointsNextLevel(), 750);

  // Points beyond level 100 are dropped, and the full bar reports nothing missing instead of
  // reading past the table.
  const auto top = XpProgressionStatusStruct::StatusStructWithData({.Level = 99}, 9'000'000);
  EXPECT_THAT(top.RaisedLevels, ElementsAre("100"));
  EXPECT_EQ(top.CurrentlevelStatus.Fraction(), 1);
  EXPECT_EQ(top.CurrentlevelStatus.MissingPointsNextLevel(), 0);
}

TEST(Experience, TooMuchForItsLevelIsRebuiltFromThePercent) {
  // Level 5 needs 5000 points. 4500 fits, so the stale 12 percent is recomputed as 90. 6000 does
  // not fit, so the percent is believed instead: 40 percent of 5000 is 2000.
  ShipModel sound{.Level = 5, .Experience = 4500, .LevelPercentCompleted = 12};
  ShipModel overfull{.Level = 5, .Experience = 6000, .LevelPercentCompleted = 40};
  sound.FixExperience();
  overfull.FixExperience();
  EXPECT_EQ(sound.LevelPercentCompleted, 90);
  EXPECT_EQ(overfull.Experience, 2000);
}

TEST_F(ProgressTest, AShipIsGrantedOnceAndSelected) {
  EXPECT_TRUE(ShipModel::BuyShip(ShipTypeScout));
  EXPECT_FALSE(ShipModel::BuyShip(ShipTypeScout));
  EXPECT_EQ(CurrentShip().Type, ShipTypeScout);
  // Raises the Scout, since buying it made it current. It shows as lightningLv, and ships not
  // owned show as 0.
  CurrentShip().Level = 2;
  const auto levels = ShipsLvStruct::Create();
  EXPECT_THAT((std::array{levels.fighterLv, levels.rocketLv, levels.goldDroneLv, levels.lightningLv}),
              ElementsAre(1, 0, 0, 2));
}

TEST_F(ProgressTest, EnergyComesBackWhilePlayingAndNeverOverflows) {
  ShipEnergyModel& energy = *CurrentShip().Energy;
  EXPECT_FALSE(energy.SpentEnergy(51));
  energy.SpentEnergy(5);
  // Energy returns in real time, so a stopped game must not hold it back.
  engine::Time::SetScale(0);
  RunFor(40);
  energy.SpentEnergy(5);  // keeps the point under way
  RunFor(21);
  // Ten spent and one regained after 40 + 21 seconds, at a point a minute. Had the second spending
  // restarted the minute, it would read 40.
  EXPECT_EQ(energy.CurrentEnergyString(), "41/50");

  // 41 + 15 would be 56; the tank stops at 50, and a full tank has no next unit to announce.
  energy.AddEnergy(15);
  RunFor(60);
  EXPECT_EQ(energy.CurrentEnergy(), 50);
  EXPECT_EQ(energy.RemainTimeNextUnitString(), "");
}

TEST_F(ProgressTest, EnergyCatchesUpWithTheWallClock) {
  ShipEnergyModel& energy = *CurrentShip().Energy;
  energy.SpentEnergy(5);
  // Back at the very moment of the last point, as a record saved that instant loads: the next point is still due.
  StayAway(0);
  EXPECT_EQ(energy.RemainTimeNextUnitString(), "01:00");
  StayAway(149.5);
  // 149.5 seconds give two points and 29.5 seconds towards a third. That leaves 30.5, shown as
  // 00:30, and 30.5 + 2 x 60 = 150.5 until the tank is full.
  EXPECT_EQ(energy.CurrentEnergy(), 47);
  EXPECT_EQ(energy.RemainTimeNextUnitString(), "00:30");
  EXPECT_NEAR(energy.RemainTimeFullSeconds(), 150.5, 0.01);

  // A clock set back neither takes points away nor adds them, and no countdown is shown.
  StayAway(-3600);
  EXPECT_EQ(energy.CurrentEnergy(), 47);
  EXPECT_EQ(energy.RemainTimeNextUnitString(), "");
  StayAway(1e7);
  EXPECT_EQ(energy.CurrentEnergy(), 50);
}

TEST_F(ProgressTest, TheFifthScrambleRunLocksForThreeHours) {
  Record().SetScrambleSlots(4);
  EXPECT_EQ(Record().ScrambleTimer.RemainingTime(), "");
  // 7 is cut to 5, the count at which the three-hour timer starts; 4 had started none.
  Record().SetScrambleSlots(7);
  StayAway(3 * 3600 - 1.5);
  EXPECT_EQ(Record().ScrambleSlots(), 5);
  EXPECT_EQ(Record().ScrambleTimer.RemainingTime(), "00:00:01");
  // The 1.5 seconds left were shown as one, cut down to whole seconds. Passing them clears all
  // five slots.
  StayAway(2);
  EXPECT_EQ(Record().ScrambleSlots(), 0);
}

TEST_F(ProgressTest, ABoxGoesFromLockedToReadyAndFreesItsSlot) {
  const auto small = AddBox(LootBoxSizeType::Small);
  const auto big = AddBox(LootBoxSizeType::Big);
  AddBox(LootBoxSizeType::Medium);
  AddBox(LootBoxSizeType::Medium);
  // Four boxes fill the warehouse, so the fifth is refused.
  EXPECT_FALSE(AddBox(LootBoxSizeType::Small));
  EXPECT_TRUE(Record().WithLootboxFull() && Record().WithLootboxAndNoneInProgress());
  EXPECT_EQ(big->HardCurrencyPriceForForceOpen(), 16);

  big->Unlock();
  EXPECT_NEAR(big->TimeStarted, 1773489600 - 8 * 3600, 1);  // the fixture's noon, on the box clock
  big->DiscountTime();
  // With the discount, the box needs more than seven hours and one second but at most half an hour
  // beyond that, as the two waits show.
  StayAway(7 * 3600 + 1);
  EXPECT_EQ(Record().LootBoxInProgress(), big);
  // All four boxes are still there, yet the warehouse does not count as full while one of them is
  // being opened.
  EXPECT_FALSE(Record().WithLootboxFull() || Record().WithLootboxAndNoneInProgress() ||
               Record().WithLootboxReadyToOpen());
  EXPECT_EQ(big->HardCurrencyPriceForForceOpen(), 1);

  StayAway(1800);
  EXPECT_TRUE(Record().WithLootboxReadyToOpen());
  Record().RemoveLootBoxFromWareHouse(*big);
  // The freed slot stays empty at its own index; the later boxes do not move up.
  EXPECT_EQ(Record().GetWareHouse(0), small);
  EXPECT_EQ(Record().GetWareHouse(1), nullptr);
}

TEST_F(ProgressTest, AMissionKeepsOnlyItsLatestStatus) {
  SaveGoals(41, false);
  SaveGoals(41, true);
  EXPECT_EQ(Record().missionStatus.size(), 1);
  EXPECT_TRUE(Record().GetMissionStatus(41)->FirstObjectiveAccomplished);
  EXPECT_EQ(Record().GetMissionStatus(42), nullptr);
}

TEST_F(ProgressTest, RunTotalsMultiplyByComboAndBonusShipAndStayAboveZero) {
  EXPECT_EQ(Status().AddCurrentActionLoopGoldAmount(10, 3), 30);
  // The call returns the change it was asked for, -50, while the total of 30 stops at 0.
  EXPECT_EQ(Status().AddCurrentActionLoopGoldAmount(-50, 1), -50);
  EXPECT_EQ(Status().CurrentActionLoopGoldAmount(), 0);

  // With a single ship there is nothing to draw, so a second one is bought before value() is
  // called.
  EXPECT_EQ(Status().GetBonusShipIndex(MissionTemplate(101)), std::nullopt);
  ShipModel::BuyShip(ShipTypeBomber);
  const int bonus = Status().GetBonusShipIndex(MissionTemplate(101)).value();
  // The two indexes are 0 and 1, so 1 - bonus is the other ship. It earns 10 x 3, and the bonus
  // ship twice that.
  Status().CheckBonusShip(1 - bonus);
  EXPECT_EQ(Status().AddCurrentActionLoopPointsAmount(10, 3), 30);
  Status().CheckBonusShip(bonus);
  EXPECT_EQ(Status().AddCurrentActionLoopPointsAmount(10, 3), 60);
}

TEST_F(ProgressTest, TheBonusDrawFavoursLowLevelsAndFullTanks) {
  CurrentShip().Level = 3;
  ShipModel::BuyShip(ShipTypeBomber);
  // The bomber is current since its purchase, so this level and the spent energy are its own; the
  // fighter keeps level 3 and a full tank.
  CurrentShip().Level = 5;
  CurrentShip().Energy->SpentEnergy(10);
  int fighterWins = 0;
  for (int draw = 0; draw < 2200; ++draw) fighterWins += Status().GetBonusShipIndex(MissionTemplate(101)) == 0;
  // 2200 x 17 / 22 = 1700. The standard deviation is about 20, so 70 leaves room for an unlucky
  // seed.
  EXPECT_NEAR(fighterWins, 1700, 70);  // weights 17 and 5
}

TEST_F(ProgressTest, ARemoteUpdateOverridesItsKeysAndResetsTheRest) {
  RemoteVariables::HandleRemoteUpdate({.Texts = {{"SoftCurrencyBigBoxQuantity", "9"}}});
  EXPECT_EQ(AddBox(LootBoxSizeType::Big)->SoftCurrencyBoxQuantity(), "9");
  RemoteVariables::HandleRemoteUpdate({.Numbers = {{"BoxProbBig", 0.9f}}});
  EXPECT_EQ(RemoteVariables::BoxProbBig, 0.9f);
  // The second update does not name this key, so it returns to its default instead of keeping the
  // earlier 9.
  EXPECT_EQ(RemoteVariables::SoftCurrencyBigBoxQuantity, "(800R1200)");
}

TEST(Formula, AddsItsTermsAndCountsMalformedOnesAsZero) {
  // X multiplies before P adds, so 2X3P5 is 11, and a third factor is ignored, as in 2X3X9. A
  // range with equal bounds gives that bound, and one that runs backwards counts as 0. Numbers and
  // products beyond 32 bits count as 0, so 65536X65536P1 leaves just the 1, while the sum is wider
  // and can hold four billion.
  const std::pair<const char*, int64_t> cases[] = {
      {"", 0},
      {"(300R300)", 300},
      {"(1R2)", 1},
      {"2X3P5", 11},
      {"tX4Pt", 15},
      {"( -5 R-5)", -5},
      {"2X3X9", 6},
      {"2E3", 2000},
      {"abcP1", 1},
      {"-5", 0},
      {" 5", 0},
      {"2x3", 0},
      {"5R2P1", 1},
      {"aR9", 0},
      {"R", 0},
      {"9E10", 0},
      {"0E2000000000", 0},
      {"65536X65536P1", 1},
      {"3000000000", 0},
      {"2000000000P2000000000", 4'000'000'000},
  };
  // The 3 is what t stands for: tX4Pt is 3 x 4 + 3 = 15.
  for (const auto& [formula, value] : cases)
    EXPECT_EQ(FormulaParser::ParseQuantityFormula(formula, 3), value) << formula;
}

TEST(Formula, ARangeNeverReachesItsUpperBoundThoughItsTextDoes) {
  std::set<int64_t> seen;
  // With three possible values, 200 draws all but surely show each of them, so the exact set can
  // be expected.
  for (int draw = 0; draw < 200; ++draw) seen.insert(FormulaParser::ParseQuantityFormula("(10R13)"));
  EXPECT_THAT(seen, ElementsAre(10, 11, 12));
  EXPECT_EQ(FormulaParser::ConvertQuantityFormulaPrintable("(10R13)"), "10-13");
}

}  // namespace
}  // namespace core
