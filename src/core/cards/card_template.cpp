/*
 * Builds a card's texts and looks up what it does on a given ship. Text keys come from the regular
 * twin's name plus a suffix, so both twins share one description, while the short title has a
 * separate key for one-use cards. Nothing is cached: the texts are translated at each call.
 */
#include "core/cards/card_template.h"

#include <map>

#include "core/progress/ship_model.h"
#include "core/text/i18n_manager.h"
#include "core/tuning/constants.h"
#include "engine/ui/text.h"

namespace core {
namespace {

// The one-use twins of a family share a title, whatever their size.
std::string WithoutSize(std::string name) {
  // CardShieldBig becomes CardShield, which makes ShortDesc look up
  // "DisposableCardShieldShortDesc".
  for (const std::string_view size : {"Medium", "Big"}) {
    if (name.ends_with(size)) name.resize(name.size() - size.size());
  }
  return name;
}

}  // namespace

std::string CardTemplate::CardName() const { return EnumName(RegularTwin(cardType)); }

std::string CardTemplate::ShortDesc() const {
  if (!Disposable) return Tr(CardName() + "ShortDesc");
  return engine::ToUpper(Tr("Disposable" + WithoutSize(CardName()) + "ShortDesc"));
}

std::string CardTemplate::Desc() const { return Tr(CardName() + "Desc"); }

CardTypeAttributesStruct CardTemplate::Attributes(const ShipModel& ship) const {
  // Looked up by the card's own type, not its regular twin's. A special card must have an entry
  // there, or `at` throws.
  return IsSpecial() ? ship.ShipDeck.DeckAttributes.at(cardType) : CardTypeAttributesStruct{};
}

std::string CardTemplate::AttributeName() const {
  return IsSpecial() ? Tr("CardAttribute" + EnumName(Constants::CARD_TYPE_ATTRIBUTES.at(cardType).Attribute)) : "";
}

bool CardTemplate::IsTutorialCard(const ShipModel& ship) const {
  static const std::map<ShipType, CardType> TutorialCards = {
      {ShipType::ShipTypeFighter, CardType::CardUp2},
      {ShipType::ShipTypeBomber, CardType::CardUp5},
      {ShipType::ShipTypeHarvester, CardType::CardUp4},
      {ShipType::ShipTypeScout, CardType::CardUp1},
  };
  // Compares exact types, so the one-use twin does not match. A new ship type needs a row above,
  // or `at` throws.
  return TutorialCards.at(ship.Type) == cardType;
}

}  // namespace core
