/*
 * Lists the enumerators of the four card enums, one table for each, through overloads of
 * Enumerators. Names in these tables matter beyond display, because text keys are built from enum
 * names, so a renamed enumerator also changes the key that is looked up. The tables are static and
 * constant, so they outlive the call that returns them.
 */
#include "core/cards/card_type.h"

namespace core {

// TWINS(CardUp1) gives the entries for CardUp1 and DisposableCardUp1. Both must exist in the enum,
// or the table does not compile.
#define TWINS(name) ENUMERATOR(name), ENUMERATOR(Disposable##name)

// The parameter has no name because only its type counts: it selects the overload. A new card
// needs its own TWINS line; leaving it out still compiles.
EnumTable<CardType> Enumerators(CardType) {
  using enum CardType;
  static constexpr Enumerator<CardType> Table[] = {
      TWINS(CardLeft1),
      TWINS(CardLeft2),
      TWINS(CardLeft3),
      TWINS(CardRight1),
      TWINS(CardRight2),
      TWINS(CardRight3),
      TWINS(CardDown1),
      TWINS(CardDown2),
      TWINS(CardDown3),
      TWINS(CardDown4),
      TWINS(CardUp1),
      TWINS(CardUp2),
      TWINS(CardUp3),
      TWINS(CardUp4),
      TWINS(CardUp5),
      TWINS(CardDiagonalLeft1),
      TWINS(CardDiagonalLeft2),
      TWINS(CardDiagonalLeft3),
      TWINS(CardDiagonalRight1),
      TWINS(CardDiagonalRight2),
      TWINS(CardDiagonalRight3),
      TWINS(CardSimpleLaser),
      TWINS(CardDoubleLaser),
      TWINS(CardAsteroidCrusher),
      TWINS(CardPulseLaser),
      TWINS(CardGatlingGun),
      TWINS(CardShotgunSmall),
      TWINS(CardShotgunMedium),
      TWINS(CardAreaBombSmall),
      TWINS(CardAreaBombMedium),
      TWINS(CardElectromagneticPulseSmall),
      TWINS(CardElectromagneticPulseMedium),
      TWINS(CardElectromagneticPulseBig),
      TWINS(CardElectrolisisPulse),
      TWINS(CardGuidedMissile),
      TWINS(CardGrenadeSmall),
      TWINS(CardGrenadeMedium),
      TWINS(CardGoldMagnetMedium),
      TWINS(CardGoldMagnetSmall),
      TWINS(CardAsteroidMiner),
      TWINS(CardShieldSmall),
      TWINS(CardShieldMedium),
      TWINS(CardShieldBig),
      TWINS(CardChainEffectBomb),
      TWINS(CardGoldMultiplier),
      TWINS(CardKamikaze),
  };
  return Table;
}

#undef TWINS

// These names do not depend on card size or direction; `specialDeck` is also an enumerator of
// CardDeckPadType, and the `using enum` inside each function keeps the two apart.
EnumTable<CardDeckType> Enumerators(CardDeckType) {
  using enum CardDeckType;
  static constexpr Enumerator<CardDeckType> Table[] = {
      ENUMERATOR(horizontalDeck),
      ENUMERATOR(verticalDeck),
      ENUMERATOR(diagonalDeck),
      ENUMERATOR(specialDeck),
  };
  return Table;
}

EnumTable<CardDeckPadType> Enumerators(CardDeckPadType) {
  using enum CardDeckPadType;
  static constexpr Enumerator<CardDeckPadType> Table[] = {
      ENUMERATOR(horizontalLeftDeck), ENUMERATOR(horizontalRightDeck), ENUMERATOR(verticalUpDeck),
      ENUMERATOR(verticalDownDeck),   ENUMERATOR(diagonalLeftDeck),    ENUMERATOR(diagonalRightDeck),
      ENUMERATOR(specialDeck),
  };
  return Table;
}

// CardTemplate::AttributeName puts "CardAttribute" before these names, so Range is looked up as
// "CardAttributeRange".
EnumTable<CardAttributeType> Enumerators(CardAttributeType) {
  using enum CardAttributeType;
  static constexpr Enumerator<CardAttributeType> Table[] = {
      ENUMERATOR(None),  ENUMERATOR(Range),    ENUMERATOR(Shots), ENUMERATOR(Blast),
      ENUMERATOR(Speed), ENUMERATOR(Duration), ENUMERATOR(Eggs),  ENUMERATOR(Multiplier),
  };
  return Table;
}

}  // namespace core
