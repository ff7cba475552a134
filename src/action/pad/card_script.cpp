/*
 * Writes a card's texts from its attributes on a ship, and tells where the card lies by its
 * parent's tag. No separate state records the place, so changing the parent changes every answer
 * at once. Plain cards keep their texts empty.
 */
#include "action/pad/card_script.h"

#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"

namespace action {

using namespace engine;
using core::Constants;

CardScript& AddCard(GameObject& parent, Placement place, const core::CardTemplate& card) {
  return parent.AddChild(core::EnumName(card.cardType)).Add<CardScript>(place, card);
}

CardScript::CardScript(Placement place, const core::CardTemplate& card) : CardView(place, card) { SetupView(); }

void CardScript::SetupView(bool previousLevelAttributes) { SetupView(core::CurrentShip(), previousLevelAttributes); }

void CardScript::SetupView(const core::ShipModel& ship, bool previousLevelAttributes) {
  if (!Card->IsSpecial()) return;
  core::CardTypeAttributesStruct shown = Card->Attributes(ship);
  if (previousLevelAttributes) {
    // The decrement serves twice: a level 4 card looks up the value of level 3, and its face then
    // says 3 as well.
    shown.Value = core::CardsController::AttributeValueForCardAndLevel(Card->cardType, --shown.Level);
  }
  Face.AttributeText = Card->AttributeName();
  Face.ValueText = std::to_string(shown.Value);
  Face.NameText = Card->ShortDesc();
  if (Card->Disposable) return;
  Face.LevelText = std::to_string(shown.Level);
  Face.LevelLabelText = core::Tr("CardLevelText");
}

int CardScript::AttributeValue() const { return Card->Attributes(core::CurrentShip()).Value; }

void CardScript::Update() {
  // The flag is cleared as it is read, so the older texts are written once and stay until the next
  // SetupView.
  if (std::exchange(PreviousLevelAttributes, false)) SetupView(true);
}

void CardScript::Paint(Painter& painter, const Rect& box) {
  if (!IsCovered()) CardView::Paint(painter, box);
}

// The cards of a stack lie exactly on each other, so only the top one that shows is worth drawing.
bool CardScript::IsCovered() const {
  if (!Playable || CardIsDeleted()) return false;
  const auto& stack = Object().Parent()->Children();
  // Walks from the top card down to this one. If the top card is away as a ghost, its Alpha is 0,
  // so the second card is drawn and the third is still covered.
  for (auto above = stack.rbegin(); *above != &Object(); ++above) {
    if ((*above)->Get<Widget>()->Alpha >= 1) return true;
  }
  return false;
}

bool CardScript::CardIsInComboContainer() const {
  return Object().Parent()->Tag() == Constants::TAG_COMBO_CARDS_CONTAINER;
}

bool CardScript::CardIsInHold() const { return Object().Parent()->Tag() == Constants::TAG_CANVAS_CARDS_HOLD_CONTAINER; }

bool CardScript::CardIsDeleted() const {
  return Object().Parent()->Tag() == Constants::TAG_CLEAR_COMBO_CARDS_CONTAINER;
}

bool CardScript::CardIsLastOne() const { return CardIsDeleted() || Object().Parent()->Children().back() == &Object(); }

}  // namespace action
