// Every special card and every collision rule, each in a small stage: what is left and what was earned afterwards.
#include "support/run_test.h"

namespace tests {
namespace {

using enum action::MarkerKind;
using enum core::CardType;
using core::Constants;

// Short for the enemy that most rows use as a plain target, so that the tables stay readable.
constexpr auto Drone = ShipSimpleStatic;  // 25 points; a mine has 50.

// Everything defaults to zero or false, so a case writes down just what it expects to differ, and
// a field it leaves out is still checked: {.Foes = 1} also demands no points, no gold, no rocks,
// no items and a living ship.
struct Outcome {
  int Xp = 0;
  int Gold = 0;
  int Foes = 0;  // This and the next two: left in the stage.
  int Rocks = 0;
  int Items = 0;
  bool Dead = false;

  bool operator==(const Outcome&) const = default;
  // gtest finds this operator through the argument's type and prints both outcomes with it when a
  // case fails.
  friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << fmt::format("xp {}, gold {}, foes {}, rocks {}, items {}, dead {}", o.Xp, o.Gold, o.Foes, o.Rocks,
                              o.Items, o.Dead);
  }
};

// One row of the tables below. Rows are filled by position, so the order of these fields must not
// change. A number at the end of a row replaces the default wait, which matters where a card acts
// late: the small grenade's target is still there after 3.5 seconds and gone after 4.
struct Encounter {
  const char* Name;
  Markers Stage;
  Cards Combo;
  Outcome Expected;
  float Seconds = 2.5f;  // To wait after the combo.
};

// Fires once, down its column, after a second.
action::MarkerRecord Gunship(int x, int z) { return {.Kind = ShipWarStatic, .X = x, .Z = z}; }

// Each weapon has a target just within its reach and one just beyond.
const Encounter SpecialCards[] = {
    {"SimpleLaser", {{Drone, 0, 3}, {Drone, 0, 4}}, {CardSimpleLaser}, {.Xp = 25, .Foes = 1}},
    {"SimpleLaserFallsShort", {{Drone, 0, 5}}, {CardSimpleLaser}, {.Foes = 1}},
    {"OneUseLaserReachesFarther", {{Drone, 0, 15}}, {DisposableCardSimpleLaser}, {.Xp = 25}},
    {"DoubleLaser", {{Drone, 0, 2}, {Mine, 0, 3}, {Drone, 0, 4}}, {CardDoubleLaser}, {.Xp = 75, .Foes = 1}},
    {"GatlingGun",
     {{Drone, 0, 2}, {Drone, 0, 4}, {Drone, 0, 8}, {Drone, 0, 10}},
     {CardGatlingGun},
     {.Xp = 75, .Foes = 1}},
    {"SecondBurstStopsTheFirst",
     {{Drone, 0, 1}, {Drone, 0, 2}, {Drone, 0, 3}, {Drone, 0, 4}, {Drone, 0, 6}},
     {CardGatlingGun, CardDoubleLaser},
     {.Xp = 200, .Foes = 1}},
    {"PulseLaser", {{Drone, 0, 5}, {Drone, 0, 6}}, {CardPulseLaser}, {.Xp = 25, .Foes = 1}},
    {"PulseLaserStopsAtARock", {{Asteroid, 0, 2}, {Drone, 0, 4}}, {CardPulseLaser}, {.Foes = 1, .Rocks = 1}},
    {"PulseLaserPassesAGate", {{DeckReload, 0, 2}, {Drone, 0, 4}}, {CardPulseLaser}, {.Xp = 25}},
    {"ShotgunSmall", {{Drone, -2, 2}, {Drone, 0, 2}, {Drone, 3, 3}}, {CardShotgunSmall}, {.Xp = 50, .Foes = 1}},
    {"ShotgunMedium", {{Drone, -3, 3}, {Drone, 0, 4}, {Drone, 3, 3}}, {CardShotgunMedium}, {.Xp = 75}},
    {"AreaBombSmall",
     {{Asteroid, 0, 4}, {Drone, 1, 4}, {Drone, -3, 4}},
     {CardAreaBombSmall},
     {.Xp = 25, .Foes = 1, .Rocks = 1}},
    {"AreaBombMedium", {{Drone, 0, 4}, {Mine, -3, 4}, {Drone, 4, 4}}, {CardAreaBombMedium}, {.Xp = 75, .Foes = 1}},
    {"ElectromagneticPulseSmall", {{Mine, 0, 3}}, {CardElectromagneticPulseSmall, CardUp3}, {.Xp = 100}},
    {"ElectromagneticPulseMedium",
     {{Mine, 0, 4}, {Mine, 0, 5}},
     {CardElectromagneticPulseMedium, CardUp5},
     {.Xp = 200, .Dead = true}},
    {"ElectromagneticPulseBig", {Gunship(0, 6)}, {CardElectromagneticPulseBig}, {.Foes = 1}},
    {"ElectrolisisPulse",
     {{Drone, 2, 2}, {Mine, -3, 0}, {Drone, 0, 4}},
     {CardElectrolisisPulse},
     {.Xp = 75, .Foes = 1}},
    {"GuidedMissile", {{Drone, 2, 6}, {Drone, -3, 12}}, {CardGuidedMissile}, {.Xp = 25, .Foes = 1}, 4},
    {"GrenadeWaitsForItsFuse", {{Drone, 1, 4}}, {CardGrenadeSmall}, {.Foes = 1}, 3.5f},
    {"GrenadeSmall",
     {{Asteroid, 0, 1}, {Drone, 1, 4}, {Drone, 2, 4}},
     {CardGrenadeSmall},
     {.Xp = 25, .Foes = 1, .Rocks = 1},
     4},
    {"GrenadeMedium", {{Drone, 0, 3}, {Drone, 3, 3}, {Drone, 0, 8}}, {CardGrenadeMedium}, {.Xp = 50, .Foes = 1}},
    {"AsteroidCrusher", {{Asteroid, 0, 2}, {Asteroid, 0, 3}}, {CardAsteroidCrusher}, {.Rocks = 1}},
    {"AsteroidMiner", {{Asteroid, 0, 1}}, {CardAsteroidMiner, CardLeft1, CardRight1, CardUp1}, {.Gold = 4}},
    {"ChainEffectBomb",
     {{Drone, 0, 2}, {Drone, 1, 3}, {Mine, 2, 4}, {Drone, 2, 7}},
     {CardChainEffectBomb, CardLeft1},
     {.Xp = 200, .Foes = 1}},
    {"GoldMagnetSmall", {{Gold, 2, 1}, {Gold, 3, 1}, {Diamond, 1, 1}}, {CardGoldMagnetSmall}, {.Gold = 1, .Items = 2}},
    {"GoldMagnetMedium", {{Gold, 2, 1}, {Gold, 3, 1}}, {CardUp1, CardGoldMagnetMedium}, {.Gold = 4}},
    {"ShieldSmall", {Gunship(0, 4)}, {CardShieldSmall}, {.Foes = 1}},
    {"ShieldMedium", {{Mine, 0, 1}, {Asteroid, 0, 2}}, {CardShieldMedium, CardUp3}, {.Xp = 100}},
    {"ShieldBigIsNoHelpAtTheBoundary", {}, {CardShieldBig, CardLeft3, CardLeft2}, {.Dead = true}},
    {"GoldMultipliersAddUp", {{Gold, 0, 1}}, {CardGoldMultiplier, CardGoldMultiplier, CardUp1}, {.Gold = 12}},
    {"Kamikaze", {{Drone, 2, 1}, {Mine, -1, 1}, {Drone, 3, 1}}, {CardKamikaze}, {.Xp = 75, .Foes = 1}},
};

// Points and gold are multiplied by the number of cards in the combo: two cards that ram a drone
// and a tower give (25 + 100) * 2 = 250, and three cards turn one piece of gold into 3.
// OuterColumnsAreSafe goes left by 3 + 1 to column -4, then right by 3 + 3 + 2 to column 4, and
// lives. In KillAfterDeathScoresNothing the drone is destroyed, as Foes stays 0, but the ship has
// hit the asteroid beside it by then, so the kill pays nothing.
const Encounter Contacts[] = {
    {"RamScoresTimesTheCombo", {{Drone, 0, 1}, {MissileTower, 0, 7}}, {CardUp2, CardUp5}, {.Xp = 250}},
    {"DiagonalTouchesOnlyItsCells",
     {{Gold, 1, 1}, {Asteroid, 0, 1}, {Mine, 1, 0}, {Gold, 1, 2}},
     {CardDiagonalRight2},
     {.Gold = 1, .Foes = 1, .Rocks = 1, .Items = 1}},
    {"PatrolKillsARestingShipForNoScore", {{ShipSimpleMoving, -3, 2, 4, 2}}, {CardUp2}, {.Dead = true}},
    {"AShieldedShipRamsAtRest", {{ShipSimpleMoving, -3, 2, 4, 2}}, {CardUp2, CardShieldSmall}, {.Xp = 25}},
    {"MineKillsAMovingShipButScores", {{Mine, 0, 1}, {Gold, 0, 3}}, {CardUp3}, {.Xp = 50, .Items = 1, .Dead = true}},
    {"Asteroid", {{Asteroid, 0, 2}}, {CardUp3}, {.Rocks = 1, .Dead = true}},
    {"OuterColumnsAreSafe", {}, {CardLeft3, CardLeft1, CardRight3, CardRight3, CardRight2}, {}},
    {"RearBoundary", {}, {CardDown1}, {.Dead = true}},
    {"EnemyShot", {Gunship(0, 6)}, {CardUp1}, {.Foes = 1, .Dead = true}},
    {"GoldIsCover", {Gunship(0, 6), {Gold, 0, 3}}, {CardUp1}, {.Foes = 1, .Items = 1}},
    {"RockIsCover", {Gunship(0, 6), {Asteroid, 0, 3}}, {CardUp1}, {.Foes = 1, .Rocks = 1}},
    {"EnemyIsCover", {Gunship(0, 6), {Drone, 0, 3}}, {CardUp1}, {.Foes = 2}},
    {"ShotsDestroyEachOther", {Gunship(0, 8)}, {CardLeft1, CardRight1, CardUp1, CardSimpleLaser}, {.Foes = 1}},
    {"ItemStopsAShot", {{Gold, 0, 2}, {Drone, 0, 3}}, {CardSimpleLaser}, {.Foes = 1, .Items = 1}},
    {"RockStopsAShot", {{Asteroid, 0, 2}, {Drone, 0, 3}}, {CardSimpleLaser}, {.Foes = 1, .Rocks = 1}},
    {"CollectedItemStopsNoShot",
     {{Gold, 0, 1}, {Drone, 0, 3}},
     {CardUp1, CardDown1, CardSimpleLaser},
     {.Xp = 75, .Gold = 3}},
    {"KillAfterDeathScoresNothing",
     {{Drone, 0, 8}, {Asteroid, 1, 0}},
     {DisposableCardSimpleLaser, CardRight1},
     {.Rocks = 1, .Dead = true}},
};

// A parameter pairs a table row with the frame rate that is handed on to RunTest, so one row can
// run at several rates without being written twice.
class EncounterTest : public RunTest, public testing::WithParamInterface<std::tuple<Encounter, int>> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so GetParam() can be read this
  // early.
  EncounterTest() : RunTest(std::get<int>(GetParam())) {}
};

TEST_P(EncounterTest, EndsAsItShould) {
  const auto& encounter = std::get<Encounter>(GetParam());
  Fly(encounter.Stage);
  Play(encounter.Combo);
  // Shots, fuses and enemy fire can still be under way when the last card has been played;
  // counting without this wait would catch them half done.
  Game.Wait(encounter.Seconds);
  // Braces accept no narrowing conversion, hence the casts to Outcome's int.
  const Outcome outcome{static_cast<int>(Xp()),
                        static_cast<int>(GoldCollected()),
                        Count("foe"),
                        Count(Constants::TAG_OBSTACLE_COLLIDER),
                        Count(Constants::TAG_ITEM_COLLIDER),
                        Ship().PlayerDead};
  // Comparing the whole outcome at once shows all six values in a failure, not just the first that
  // differs.
  EXPECT_EQ(outcome, encounter.Expected);
}

// gtest wants unique names made of letters, digits and underscores, so a row's Name must have no
// spaces or dashes. The rate at the end keeps two runs of one row apart, as in AsteroidAt60 and
// AsteroidAt10.
std::string NameOf(const testing::TestParamInfo<EncounterTest::ParamType>& info) {
  return fmt::format("{}At{}", std::get<Encounter>(info.param).Name, std::get<int>(info.param));
}

using testing::Combine, testing::Values, testing::ValuesIn;
// Combine makes every pair of its two lists, in the order of the fixture's tuple: the cards run
// once each, at 60, while the contacts below run twice.
INSTANTIATE_TEST_SUITE_P(SpecialCards, EncounterTest, Combine(ValuesIn(SpecialCards), Values(60)), NameOf);
// 10 frames a second is the longest frame there can be.
INSTANTIATE_TEST_SUITE_P(Contacts, EncounterTest, Combine(ValuesIn(Contacts), Values(60, 10)), NameOf);

}  // namespace
}  // namespace tests
