// A card, wherever it is shown: AddCard(panel, Centered({210, 255}), card). Any box will do; the face keeps its shape.
//
// In a mission the card's place is the container it is a child of, and it changes container at once. What the player
// sees flying is its ghost, while the card itself is invisible. All its tweens run on real time.
#pragma once

#include "action/pad/card_view.h"

namespace action {

class GhostCardScript;

class CardScript : public CardView {
 public:
  CardScript(engine::Placement place, const core::CardTemplate& card);

  // Dealt into a mission's pad.
  bool Playable = false;
  // Set to have the face show the level before the present one, from the next frame on.
  bool PreviousLevelAttributes = false;
  engine::Ref<GhostCardScript> ghost;

  // Writes a special card's texts as it is on the current ship, as a new card does by itself, or on another ship.
  void SetupView(bool previousLevelAttributes = false);
  void SetupView(const core::ShipModel& ship, bool previousLevelAttributes = false);
  // On the current ship.
  int AttributeValue() const;

  bool CardIsInComboContainer() const;
  bool CardIsInHold() const;
  bool CardIsDeleted() const;
  // It is the top card of its container.
  bool CardIsLastOne() const;

  void TapFeedback(bool enable);
  // The ghost starts where the card is seen. A card that has one keeps it.
  void CreateGhost();
  void DestroyGhost();
  // Each flight ends the one before. The first three are for a card that already lies in its new container.
  void GhostGoToPrevPosition();
  void MoveGhostToCombo();
  void MoveGhostToStack();
  void ReturnToOriginalDeck();

  // The card counts as deleted at once, and fades. With the effect it was played, which uses up a one-use card.
  void DestroyCard(bool withActionEffect);
  static void DeleteAllGhostsAndHisCardScript();

 private:
  void Update() override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;

  bool IsCovered() const;
  void Fly(engine::Tween flight);
  void Land();
  CardView& Seen();
  void CreateActionEffect();

  engine::TweenHandle _movementSequence;
  engine::TweenHandle _tapFeedbackSequence;
};

// The card's object is named after its kind, as "CardUp2" or "DisposableCardKamikaze". It catches no touches.
CardScript& AddCard(engine::GameObject& parent, engine::Placement place, const core::CardTemplate& card);

}  // namespace action
