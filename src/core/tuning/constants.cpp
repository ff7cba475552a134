/*
 * Builds the tables of Constants that the header only declares, at program start. Level tables
 * come from short descriptions: Spread turns bands into one value per level, LevelScores sums such
 * bands, and QuadraticCosts applies a formula. The written-out maps fill their structs by
 * position, so a changed field order there has to be followed here. In the initial decks a card
 * with 0 copies still belongs to the ship's set, and since the map sorts by CardType, the list
 * order has to come from the second number. Static initializers in other files may run earlier and
 * must not read these tables.
 */
#include "core/tuning/constants.h"

#include <numeric>

namespace core {

namespace {

using enum CardType;
using enum ShipType;

// Up to and including `LastLevel`, `Value` applies.
template <class T>
struct LevelBand {
  // Bands go in rising order, and the last may not pass MAX_LEVEL, because Spread writes every
  // slot up to this one.
  int LastLevel;
  T Value;
};

// Gives each level the value of the first band that reaches it. With {1, "1_"} and {4, "2_"},
// level 1 gets "1_" and levels 2 to 4 get "2_".
template <class T>
Constants::LevelTable<T> Spread(std::initializer_list<LevelBand<T>> bands) {
  // Slot 0, and any level beyond the last band, keeps the default value of T.
  Constants::LevelTable<T> table{};
  // Carries over from band to band, so each band starts where the one before stopped.
  int level = 1;
  for (const LevelBand<T>& band : bands) {
    while (level <= band.LastLevel) table[level++] = band.Value;
  }
  return table;
}

// Level 1 asks for nothing, level 2 for 1000 and level 20 for 19000; level 21 adds 1500 and asks
// for 20500. Level 100 ends at 227500.
Constants::LevelTable<int64_t> LevelScores() {
  // Each level asks for this much more than the one before.
  auto scores = Spread<int64_t>({{1, 0}, {20, 1000}, {31, 1500}, {41, 2000}, {51, 2500}, {100, 3000}});
  // Turns the increments into amounts in place. Slot 0 is zero, so the sum can run over the whole
  // array.
  std::partial_sum(scores.begin(), scores.end(), scores.begin());
  return scores;
}

// The factor (n - 1) makes slot 1 free. With 250, slot 2 is 500, slot 3 is 1500 and slot 100 is
// 2475000.
Constants::LevelTable<int> QuadraticCosts(int factor) {
  Constants::LevelTable<int> costs{};
  for (int n = 1; n <= Constants::MAX_LEVEL; ++n) costs[n] = factor * n * (n - 1);
  return costs;
}

// Makes two entries of each row, the card and its disposable twin, with the same attribute but
// different values: CardSimpleLaser gets Range 4, its twin Range 20.
CardAttributes BaseAttributes() {
  using enum CardAttributeType;
  static constexpr struct {
    CardType Card;
    CardAttributeType Attribute;
    int Value;
    int DisposableValue;
  } Rows[] = {
      {CardSimpleLaser, Range, 4, 20},
      {CardDoubleLaser, Range, 4, 20},
      {CardAsteroidCrusher, Speed, 2, 6},
      {CardPulseLaser, Range, 6, 30},
      {CardGatlingGun, Shots, 10, 50},
      {CardShotgunSmall, Range, 2, 8},
      {CardShotgunMedium, Range, 4, 15},
      {CardAreaBombSmall, Blast, 2, 8},
      {CardAreaBombMedium, Blast, 3, 8},
      {CardElectromagneticPulseSmall, Range, 3, 8},
      {CardElectromagneticPulseMedium, Range, 4, 8},
      {CardElectromagneticPulseBig, Range, 6, 12},
      {CardElectrolisisPulse, Range, 3, 12},
      {CardGuidedMissile, Blast, 1, 6},
      {CardGrenadeSmall, Blast, 1, 8},
      {CardGrenadeMedium, Blast, 3, 8},
      {CardGoldMagnetMedium, Range, 3, 12},
      {CardGoldMagnetSmall, Range, 2, 8},
      {CardAsteroidMiner, Speed, 2, 8},
      {CardShieldSmall, Duration, 3, 6},
      {CardShieldMedium, Duration, 4, 8},
      {CardShieldBig, Duration, 5, 12},
      {CardChainEffectBomb, Speed, 2, 8},
      {CardGoldMultiplier, Multiplier, 2, 20},
      {CardKamikaze, Blast, 2, 8},
  };
  CardAttributes attributes;
  for (const auto& row : Rows) {
    // The final 1 is the level for which the value holds.
    attributes[row.Card] = {row.Attribute, row.Value, 1};
    attributes[DisposableTwin(row.Card)] = {row.Attribute, row.DisposableValue, 1};
  }
  return attributes;
}

}  // namespace

// Each key is repeated as the Name of its pack. One diamond buys 1500 gold in the first pack and
// 1800 in the other two.
const std::map<std::string, SoftCurrencyStruct> Constants::SOFT_CURRENCY_DICT = {
    {STORE_SOFT_CURRENCY_ID_1, {STORE_SOFT_CURRENCY_ID_1, 7500, 5, 0}},
    {STORE_SOFT_CURRENCY_ID_2, {STORE_SOFT_CURRENCY_ID_2, 45000, 25, 1}},
    {STORE_SOFT_CURRENCY_ID_3, {STORE_SOFT_CURRENCY_ID_3, 90000, 50, 2}},
};

// Every EnemyType has an entry. Moving earns more than standing still for war ships (50 against
// 35), but not for simple ones.
const std::map<EnemyType, int> Constants::ENEMY_TYPE_POINTS = {
    {EnemyType::Mine, 50},          {EnemyType::ShipSimpleMoving, 25}, {EnemyType::ShipSimpleStatic, 25},
    {EnemyType::ShipWarMoving, 50}, {EnemyType::ShipWarStatic, 35},    {EnemyType::AimingLaserTower, 100},
    {EnemyType::MissileTower, 100},
};

const std::map<ShipType, DefaultShipOptions> Constants::DEFAULT_SHIP_OPTIONS = {
    // lives, experience, combo slots, bullet time and its seconds, level, hull, unlocking chapter
    {ShipTypeFighter, {50, 0, 6, true, 5, 1, 0, -1}},
    {ShipTypeBomber, {50, 0, 6, true, 5, 1, 100, 2}},
    {ShipTypeHarvester, {50, 0, 8, true, 5, 1, 200, 3}},
    {ShipTypeScout, {50, 0, 6, true, 5, 1, 300, 4}},
};

const Constants::LevelTable<int64_t> Constants::PLAYER_LEVEL_SCORE = LevelScores();

// The number is the last level of a group: levels 8 to 14 use "4_", and levels 60 to 100 use "7_".
const Constants::LevelTable<std::string> Constants::PLAYER_LEVEL_SCENARIO_GROUP =
    Spread<std::string>({{1, "1_"}, {4, "2_"}, {7, "3_"}, {14, "4_"}, {29, "5_"}, {59, "6_"}, {100, "7_"}});

// Every prefix in the table above needs its count here, so a new band there also needs an entry
// here.
const std::map<std::string, int> Constants::PLAYER_LEVEL_SCENARIO_GROUP_COUNT = {
    {"0_", 15}, {"1_", 15}, {"2_", 15}, {"3_", 15}, {"4_", 15}, {"5_", 42}, {"6_", 32}, {"7_", 9},
};

// The same cards and copies as a new fighter starts with, 14 in all. Directions without cards keep
// an empty entry.
const std::map<CardDeckPadType, std::vector<CardType>> Constants::TUTORIAL_DECK = {
    {CardDeckPadType::horizontalLeftDeck, std::vector(3, CardLeft2)},
    {CardDeckPadType::horizontalRightDeck, std::vector(3, CardRight2)},
    {CardDeckPadType::verticalUpDeck, std::vector(5, CardUp2)},
    {CardDeckPadType::verticalDownDeck, std::vector(2, CardDown2)},
    {CardDeckPadType::diagonalLeftDeck, {}},
    {CardDeckPadType::diagonalRightDeck, {}},
    {CardDeckPadType::specialDeck, {CardSimpleLaser}},
};

using enum CardDeckType;

// {card, {copies, list order}}
const std::map<ShipType, std::map<CardDeckType, InitialCards>> Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE = {
    {ShipTypeFighter,
     {
         {verticalDeck, {{CardUp2, {5, 1}}, {CardUp3, {0, 2}}, {CardDown3, {0, 6}}, {CardDown2, {2, 6}}}},
         {horizontalDeck, {{CardLeft2, {3, 10}}, {CardLeft3, {0, 11}}, {CardRight2, {3, 15}}, {CardRight3, {0, 16}}}},
         {diagonalDeck, {{CardDiagonalLeft2, {0, 20}}, {CardDiagonalRight2, {0, 25}}}},
         {specialDeck,
          {{CardSimpleLaser, {1, 1}},
           {CardShotgunSmall, {0, 2}},
           {CardGatlingGun, {0, 4}},
           {CardPulseLaser, {0, 3}},
           {CardAreaBombSmall, {0, 5}},
           {CardElectromagneticPulseSmall, {0, 6}}}},
     }},
    {ShipTypeBomber,
     {
         {verticalDeck,
          {{CardUp1, {1, 1}}, {CardUp4, {2, 2}}, {CardUp5, {1, 3}}, {CardDown1, {1, 4}}, {CardDown4, {1, 5}}}},
         {horizontalDeck, {{CardLeft1, {2, 10}}, {CardLeft2, {2, 11}}, {CardRight1, {2, 15}}, {CardRight2, {2, 16}}}},
         {diagonalDeck, {}},
         {specialDeck,
          {{CardDoubleLaser, {1, 1}},
           {CardGrenadeSmall, {0, 2}},
           {CardGuidedMissile, {0, 3}},
           {CardAreaBombMedium, {0, 4}},
           {CardAsteroidCrusher, {0, 5}},
           {CardShieldBig, {0, 5}},
           {CardChainEffectBomb, {0, 5}}}},
     }},
    {ShipTypeHarvester,
     {
         {verticalDeck, {{CardUp1, {3, 1}}, {CardUp2, {2, 2}}, {CardUp4, {1, 2}}, {CardDown1, {3, 6}}}},
         {horizontalDeck, {{CardLeft1, {3, 10}}, {CardLeft2, {1, 11}}, {CardRight1, {3, 15}}, {CardRight2, {1, 16}}}},
         {diagonalDeck, {}},
         {specialDeck,
          {{CardDoubleLaser, {0, 1}},
           {CardElectromagneticPulseMedium, {0, 2}},
           {CardKamikaze, {1, 4}},
           {CardGoldMagnetMedium, {1, 5}},
           {CardShieldMedium, {0, 6}},
           {CardAsteroidMiner, {0, 7}},
           {CardGoldMultiplier, {0, 8}}}},
     }},
    {ShipTypeScout,
     {
         {verticalDeck, {{CardUp1, {1, 1}}, {CardDown4, {1, 1}}}},
         {horizontalDeck, {{CardLeft3, {1, 11}}, {CardRight3, {1, 16}}}},
         {diagonalDeck,
          {{CardDiagonalLeft1, {1, 20}},
           {CardDiagonalLeft2, {2, 20}},
           {CardDiagonalLeft3, {2, 21}},
           {CardDiagonalRight1, {1, 25}},
           {CardDiagonalRight2, {2, 25}},
           {CardDiagonalRight3, {2, 26}}}},
         {specialDeck,
          {{CardShieldSmall, {1, 1}},
           {CardGrenadeMedium, {0, 2}},
           {CardElectromagneticPulseBig, {0, 3}},
           {CardGoldMagnetSmall, {0, 4}},
           {CardShotgunMedium, {0, 5}},
           {CardElectrolisisPulse, {0, 8}}}},
     }},
};

const CardAttributes Constants::CARD_TYPE_ATTRIBUTES = BaseAttributes();
const Constants::LevelTable<int> Constants::BUY_CARD_COST = QuadraticCosts(250);
// Raising a card to level 2 costs 1000 gold and to level 3 costs 3000, twice the price of the copy
// with the same number.
const Constants::LevelTable<int> Constants::MERGE_CARDS_COST = QuadraticCosts(500);

}  // namespace core
