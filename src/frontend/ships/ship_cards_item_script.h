// One kind of card in a list of the ship editor or the catalogue: its stack of copies over a key that says what a tap
// offers. A tap anywhere on it opens the card's panel.
#pragma once

#include <vector>

#include "core/cards/cards_controller.h"
#include "frontend/ships/card_views.h"

namespace engine {
class Image;
}

namespace look {
class Key;
}

namespace frontend {

class BuyCardsController;
class ShipCardInfoScript;

// Whose cards a list shows, and where its items lead.
struct CardListContext {
  ShipPtr Ship;
  engine::Ref<ShipCardInfoScript> Info;
  engine::Ref<BuyCardsController> Editor;  // null in the catalogue
};

// A titled grid of items.
struct CardGroup {
  // Replaces the items, sorted by their order. Without cards the whole group is hidden.
  void Fill(std::vector<core::ShipCardStruct> cards, const CardListContext& context) const;

  engine::Ref<engine::Widget> Section;
  engine::Ref<engine::GameObject> Heading;  // a column; more lines may be put under the header
  engine::Ref<engine::Text> HeaderText;
  engine::Ref<engine::GameObject> Items;
};

class ShipCardsItemScript : public engine::Component {
 public:
  void ShipSetupView(const core::ShipCardStruct& shipCardStruct, const CardListContext& context);
  void ButtonAction();

  engine::Ref<engine::Widget> CardsContainer;
  engine::Ref<engine::GameObject> LockedImage;
  engine::Ref<engine::GameObject> AmountTag;
  engine::Ref<engine::Text> AmountText;
  engine::Ref<look::Key> Button;
  engine::Ref<engine::Image> ButtonIcon;
  engine::Ref<engine::GameObject> TutPointer;

 private:
  void ShowOffer();
  bool IsWantedByTutorial() const;

  core::ShipCardStruct _shipCardStruct;
  CardListContext _context;
};

// Named after the card, as "CardUp2Item".
ShipCardsItemScript& AddShipCardsItem(engine::GameObject& grid, const core::CardTemplate& card);

// An item of a column on the dark. The header has a mark of the given colour.
CardGroup AddCardGroup(engine::GameObject& column, engine::Color mark);

}  // namespace frontend
