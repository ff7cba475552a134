/*
 * Builds the catalogue screen, its rows and the details panel, and wires their widgets to the
 * scripts that fill them. BuildBuyShips makes the two screens and the card info once, while
 * AddBuyShipItem is called for each row when the controller starts.
 */
#include "frontend/ships/buy_ships_controller.h"
#include "frontend/ships/ship_card_info_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

// Used by both screens, so the catalogue and the details keep the same margins.
ScrollView& AddList(GameObject& body) {
  return AddWidget<ScrollView>(body, Fill({0, 124, 0, 0}), Column(24, {look::Margin, 4, look::Margin, 40}));
}

BuyShipsMoreInfoScript& AddMoreInfo(Scene& scene) {
  const auto screen = look::Screen(scene, "ShipMoreInfo");
  screen.Sky.PlanetSize = 0;
  auto& details = screen.Root.Add<BuyShipsMoreInfoScript>();
  details.Panel = screen.Root.Get<Widget>();
  auto& list = AddList(screen.Body);
  details.ScrollView = list;
  details.Ship = AddShipPresentation(list);
  details.MovementCardsGroup = AddCardGroup(list, look::Teal);
  details.SpecialCardsGroup = AddCardGroup(list, look::Red);
  look::BackButton(screen.Body, HANDLER(details, CloseButtonBack));
  // Stays hidden until a row asks for the details.
  screen.Root.SetActive(false);
  return details;
}

}  // namespace

BuyShipItemScript& AddBuyShipItem(GameObject& list) {
  const ShipPresentation ship = AddShipPresentation(list);
  GameObject& card = *ship.Card;
  // Delays each row a little more than the one above: index 0 gets 0, index 3 gets 0.18.
  card.Add<look::Entrance>(0.06f * card.SiblingIndex());
  auto& item = card.Add<BuyShipItemScript>();
  item.Ship = ship;

  auto& footer = Group(card, Item(), Row(look::Gap, {0, 0, 0, 4}, Align::End));
  auto& lock = Group(footer, Grow(), Row(10, {4, 0}));
  // Holds both the lock icon and its text, so that the row's script hides the two together for an
  // owned ship.
  item.UnlockedObject = lock;
  look::Icon(lock, Item(52, 52), "icons/lock");
  item.UnlockedText = look::Label(lock, Grow(1, 72), look::Body().Left());
  item.MoreInfoButtonText = look::Button(footer, Item(230, 76), look::Royal, HANDLER(item, MoreInfoButtonAction)).Label;
  return item;
}

void BuildBuyShips(Scene& scene) {
  const auto screen = look::Screen(scene, "BuyShips");
  screen.Sky.PlanetSize = 0;
  auto& catalogue = screen.Root.Add<BuyShipsController>();
  catalogue.TitleText = look::ScreenTitle(screen.Body);
  catalogue.ScrollZoneContent = AddList(screen.Body);
  look::BackButton(screen.Body, HANDLER(catalogue, GoBack));
  // These two references are used when a row's button is pressed, so both must be set by then.
  catalogue.ShipMoreInfo = AddMoreInfo(scene);
  catalogue.BuyShipCardInfo = AddShipCardInfo(scene);
}

}  // namespace frontend
