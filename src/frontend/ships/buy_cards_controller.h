// The cards of the ship editor: the current ship's movement, special and locked cards, and the shared one-use ones.
#pragma once

#include "frontend/ships/ship_cards_item_script.h"

namespace frontend {

class BuyCardsController : public engine::Component {
 public:
  // Rebuilds the four groups from the record.
  void SetupView();

  CardGroup MovementCardsGroup;
  CardGroup SpecialCardsGroup;
  CardGroup LockedCardsGroup;
  CardGroup OneUseCardsGroup;
  engine::Ref<ShipCardInfoScript> EditShipCardInfoModal;

 private:
  void Start() override;
};

}  // namespace frontend
