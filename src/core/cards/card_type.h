// The kinds of card, and the decks and stacks they are sorted into.
//
// The values are stored in saved games and the names are text keys: neither may change.
#pragma once

#include <map>

#include "core/progress/enum_names.h"

namespace core {

enum class CardType {
  CardLeft1 = 100,
  CardLeft2 = 101,
  CardLeft3 = 102,
  CardRight1 = 150,
  CardRight2 = 151,
  CardRight3 = 152,
  CardDown1 = 200,
  CardDown2 = 201,
  CardDown3 = 202,
  CardDown4 = 203,
  CardUp1 = 250,
  CardUp2 = 251,
  CardUp3 = 252,
  CardUp4 = 253,
  CardUp5 = 254,
  CardDiagonalLeft1 = 300,
  CardDiagonalLeft2 = 301,
  CardDiagonalLeft3 = 302,
  CardDiagonalRight1 = 350,
  CardDiagonalRight2 = 351,
  CardDiagonalRight3 = 352,
  CardSimpleLaser = 400,
  CardDoubleLaser = 401,
  CardAsteroidCrusher = 402,
  CardPulseLaser = 410,
  CardGatlingGun = 420,
  CardShotgunSmall = 430,
  CardShotgunMedium = 431,
  CardAreaBombSmall = 440,
  CardAreaBombMedium = 441,
  CardElectromagneticPulseSmall = 450,
  CardElectromagneticPulseMedium = 451,
  CardElectromagneticPulseBig = 452,
  CardElectrolisisPulse = 460,
  CardGuidedMissile = 480,
  CardGrenadeSmall = 500,
  CardGrenadeMedium = 501,
  CardGoldMagnetMedium = 510,
  CardGoldMagnetSmall = 511,
  CardAsteroidMiner = 530,
  CardShieldSmall = 540,
  CardShieldMedium = 541,
  CardShieldBig = 542,
  CardChainEffectBomb = 550,
  CardGoldMultiplier = 560,
  CardKamikaze = 570,

  // The one-use twins.
  DisposableCardLeft1 = 1100,
  DisposableCardLeft2 = 1101,
  DisposableCardLeft3 = 1102,
  DisposableCardRight1 = 1150,
  DisposableCardRight2 = 1151,
  DisposableCardRight3 = 1152,
  DisposableCardDown1 = 1200,
  DisposableCardDown2 = 1201,
  DisposableCardDown3 = 1202,
  DisposableCardDown4 = 1203,
  DisposableCardUp1 = 1250,
  DisposableCardUp2 = 1251,
  DisposableCardUp3 = 1252,
  DisposableCardUp4 = 1253,
  DisposableCardUp5 = 1254,
  DisposableCardDiagonalLeft1 = 1300,
  DisposableCardDiagonalLeft2 = 1301,
  DisposableCardDiagonalLeft3 = 1302,
  DisposableCardDiagonalRight1 = 1350,
  DisposableCardDiagonalRight2 = 1351,
  DisposableCardDiagonalRight3 = 1352,
  DisposableCardSimpleLaser = 1400,
  DisposableCardDoubleLaser = 1401,
  DisposableCardAsteroidCrusher = 1402,
  DisposableCardPulseLaser = 1410,
  DisposableCardGatlingGun = 1420,
  DisposableCardShotgunSmall = 1430,
  DisposableCardShotgunMedium = 1431,
  DisposableCardAreaBombSmall = 1440,
  DisposableCardAreaBombMedium = 1441,
  DisposableCardElectromagneticPulseSmall = 1450,
  DisposableCardElectromagneticPulseMedium = 1451,
  DisposableCardElectromagneticPulseBig = 1452,
  DisposableCardElectrolisisPulse = 1460,
  DisposableCardGuidedMissile = 1480,
  DisposableCardGrenadeSmall = 1500,
  DisposableCardGrenadeMedium = 1501,
  DisposableCardGoldMagnetMedium = 1510,
  DisposableCardGoldMagnetSmall = 1511,
  DisposableCardAsteroidMiner = 1530,
  DisposableCardShieldSmall = 1540,
  DisposableCardShieldMedium = 1541,
  DisposableCardShieldBig = 1542,
  DisposableCardChainEffectBomb = 1550,
  DisposableCardGoldMultiplier = 1560,
  DisposableCardKamikaze = 1570,
};

// The deck that counts a card's copies.
enum class CardDeckType { horizontalDeck, verticalDeck, diagonalDeck, specialDeck };

// The stack of the card pad that a card is dealt to.
enum class CardDeckPadType {
  horizontalLeftDeck,
  horizontalRightDeck,
  verticalUpDeck,
  verticalDownDeck,
  diagonalLeftDeck,
  diagonalRightDeck,
  specialDeck,
};

// What a special card's level raises.
enum class CardAttributeType { None, Range, Shots, Blast, Speed, Duration, Eggs, Multiplier };

struct CardTypeAttributesStruct {
  CardAttributeType Attribute = CardAttributeType::None;
  int Value = 0;
  int Level = 0;

  bool operator==(const CardTypeAttributesStruct&) const = default;
};

// Copies by kind. An entry may stay at 0, and then counts as not owned.
using CardCounts = std::map<CardType, int>;
// Always has an entry for each of the four deck types.
using CardDeck = std::map<CardDeckType, CardCounts>;
using CardAttributes = std::map<CardType, CardTypeAttributesStruct>;

inline constexpr int DisposableCardOffset = 1000;

constexpr bool IsDisposable(CardType type) { return static_cast<int>(type) >= DisposableCardOffset; }

// Both return `type` itself when it already is the twin asked for.
constexpr CardType RegularTwin(CardType type) { return CardType{static_cast<int>(type) % DisposableCardOffset}; }
constexpr CardType DisposableTwin(CardType type) {
  return CardType{static_cast<int>(RegularTwin(type)) + DisposableCardOffset};
}

EnumTable<CardType> Enumerators(CardType);
EnumTable<CardDeckType> Enumerators(CardDeckType);
EnumTable<CardDeckPadType> Enumerators(CardDeckPadType);
EnumTable<CardAttributeType> Enumerators(CardAttributeType);

}  // namespace core
