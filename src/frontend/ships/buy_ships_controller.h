// The ship catalogue, an overlay that presents every ship type, owned or not. Nothing is sold here: chapters grant
// the ships.
#pragma once

#include "core/progress/progress_enums.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "frontend/ships/ship_cards_item_script.h"
#include "frontend/ships/ship_views.h"

namespace frontend {

class BuyShipsController;

// One row.
class BuyShipItemScript : public engine::Component {
 public:
  void SetupView(core::ShipType shipType, BuyShipsController& buyShipsController);
  void MoreInfoButtonAction();

  ShipPresentation Ship;
  engine::Ref<engine::GameObject> UnlockedObject;
  engine::Ref<engine::Text> UnlockedText;
  engine::Ref<engine::Text> MoreInfoButtonText;

 private:
  core::ShipType _shipType{};
  engine::Ref<BuyShipsController> _delegate;
};

// The details panel: the cards that a ship type starts with, and those it can learn.
class BuyShipsMoreInfoScript : public engine::Component {
 public:
  void SetupView(core::ShipType shipType, BuyShipsController& buyShipsController);
  void CloseButtonBack();

  engine::Ref<engine::Widget> Panel;
  engine::Ref<engine::ScrollView> ScrollView;
  ShipPresentation Ship;
  CardGroup MovementCardsGroup;
  CardGroup SpecialCardsGroup;
};

class BuyShipsController : public engine::Component {
 public:
  void ShowShipMoreInfo(core::ShipType shipType);
  void GoBack();

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::GameObject> ScrollZoneContent;
  engine::Ref<BuyShipsMoreInfoScript> ShipMoreInfo;
  engine::Ref<ShipCardInfoScript> BuyShipCardInfo;

 private:
  void Start() override;
};

BuyShipItemScript& AddBuyShipItem(engine::GameObject& list);
void BuildBuyShips(engine::Scene& scene);

}  // namespace frontend
