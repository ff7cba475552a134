// Offered when no card moves the ship forward: a visit to the ship editor, then a freshly dealt deck.
// A player's first one is free, and leads into the lesson on buying cards.
#pragma once

#include "economy/offers/offer.h"

namespace economy {

class OutOfCardsScript : public Offer {
 public:
  OutOfCardsScript();

  engine::Ref<engine::Widget> CanvasTutorial;
  engine::Ref<engine::Widget> TutorialPointer;
  engine::Ref<engine::Text> TutorialText;

  void HardCurrencyButtonAction() override;
  void GiveUpAction();

 private:
  void Start() override;
  void Grant() override;
  void ShowTutorial(bool shown);
};

}  // namespace economy
