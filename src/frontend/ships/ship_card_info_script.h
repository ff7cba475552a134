// The panel that explains one card: with buying, selling or merging in the ship editor, and to read only in the
// catalogue and in a mission. It is hidden until one of the two Setup calls opens it over everything else.
#pragma once

#include "core/cards/cards_controller.h"
#include "engine/scene/scene.h"
#include "frontend/ships/card_views.h"

namespace engine {
class Canvas;
}

namespace frontend {

class BuyCardsController;

class ShipCardInfoScript : public engine::Component {
 public:
  // From an item of a card list. Without `buyCardsController` nothing can be traded.
  void SetupView(const core::ShipCardStruct& shipCardStruct, ShipPtr ship, BuyCardsController* buyCardsController);
  // In a mission. The caller has stopped game time; closing the panel resumes it.
  void SetupCardInfo(const core::CardTemplate& card);

  void BuyButtonAction();
  void SellButtonAction();
  void UpgradeCards();
  void CloseButtonAction();

  engine::Ref<engine::Canvas> Panel;
  engine::Ref<engine::Widget> Sheet;
  engine::Ref<engine::Widget> CloseButton;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::GameObject> CardsContainer;
  engine::Ref<engine::GameObject> AttributeContainer;
  engine::Ref<engine::Text> Attributetext;
  engine::Ref<engine::Text> ValueText;
  engine::Ref<engine::GameObject> AmountContainer;
  engine::Ref<engine::Text> AmountText;
  engine::Ref<engine::Text> AmountNumberText;
  engine::Ref<engine::Text> CardOriginText;
  engine::Ref<engine::GameObject> VideoRender;

  engine::Ref<engine::GameObject> Actions;
  engine::Ref<engine::Widget> SellButton;
  engine::Ref<engine::Text> SellButtonText;
  engine::Ref<engine::Text> SellButtonNumberText;
  engine::Ref<engine::Widget> BuyButton;
  engine::Ref<engine::Text> BuyButtonText;
  engine::Ref<engine::Text> BuyButtonNumberText;
  MergeOffer UpgradeBox;

 private:
  void Open();
  void ShowCard();
  void UpdateCopies();
  void UpdateActions(int copies);
  void PunchAmount();

  core::ShipCardStruct _shipCardStruct;
  ShipPtr _ship;
  engine::Ref<BuyCardsController> _buyCardsController;
  bool _cardInfo = false;  // opened in a mission
  engine::TweenHandle _punch;
};

// A canvas of its own.
ShipCardInfoScript& AddShipCardInfo(engine::Scene& scene);

}  // namespace frontend
