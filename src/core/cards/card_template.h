// What a kind of card is, apart from how it looks: a constant entry of the catalogue (CardsController).
//
// Templates live as long as the program, so pointers to them may be kept and compared.
#pragma once

#include <string>
#include <vector>

#include "core/cards/card_type.h"
#include "engine/base/math.h"

namespace core {

struct ShipModel;

struct CardTemplate {
  CardType cardType{};
  CardDeckType cardDeck{};
  CardDeckPadType CardDeckPad{};
  engine::Vec3 vector{};  // the move, in cells (x sideways, z forward); zero for a special card
  int Tier = 1;           // its rarity in the reward draws, 1 to 4
  bool Disposable = false;

  bool IsSpecial() const { return cardDeck == CardDeckType::specialDeck; }
  bool IsForward() const { return vector.z > 0; }

  // The regular twin's name, as "CardSimpleLaser". Text keys, icons and clips are named after it.
  std::string CardName() const;

  // In the player's language: the title on the card's face, and the sentence that explains it.
  std::string ShortDesc() const;
  std::string Desc() const;

  // A special card's attribute, value and level on that ship. All zero for a movement card.
  CardTypeAttributesStruct Attributes(const ShipModel& ship) const;
  // The attribute's name in the player's language, as "Range".
  std::string AttributeName() const;

  // Whether this is the card that the buying tutorial gives to that ship for free.
  bool IsTutorialCard(const ShipModel& ship) const;
};

using CardList = std::vector<const CardTemplate*>;

}  // namespace core
