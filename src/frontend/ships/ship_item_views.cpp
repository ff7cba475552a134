/*
 * Builds the two kinds of card in a ship list: an owned ship and the offer of another one. Each
 * builder puts the script on the card's object, then creates the widgets and stores references to
 * them in the script. The setup methods write through those references, so they may run only after
 * the builder has returned. Parts that not every list needs start hidden, and the script switches
 * them on.
 */
#include "frontend/ships/buy_more_item_script.h"
#include "frontend/ships/energy_gauge.h"
#include "frontend/ships/ship_item_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

Shape& AddListCard(GameObject& list, Placement place, Color color) {
  return look::Panel(list, place, look::Card(color), Column(14, {16, 16, 16, 22}));
}

// Anchored to the card's corner instead of being an item of its column, so showing or hiding it
// does not move the picture or the figures.
void AddBonusTag(ShipItemScript& item, GameObject& card) {
  auto& tag = look::Panel(card, At(anchor::TopRight, {-28, 28}, {Fit, 72}), look::Pill(), Row(10, {20, 0, 24, 0}));
  tag.Object().Add<look::Breathing>(0.06f);
  item.BonusMultiplierText = look::Label(tag, Item(), look::Heading().OneLine());
  auto& words = Group(tag, Item(), Column(0, {}, Align::Center));
  item.BonusGoldText = look::Label(words, Item(), look::Caption().In(look::Ink).Left());
  item.BonusXpText = look::Label(words, Item(), look::Caption().In(look::Ink).Left());
  item.BonusContainer = tag;
  // SetupBonus writes the three texts and then shows the tag.
  tag.SetActive(false);
}

void AddFigures(ShipItemScript& item, GameObject& column) {
  auto& names = Group(column, Item(0, 50), Row(look::Gap));
  item.ShipType = look::Label(names, Grow(), look::Heading().Left().OneLine());
  item.ShipLevel = look::Label(names, Item(), look::Body().OneLine());
  item.ProgressBar = look::Bar(column, Item(0, 24));
  item.Energy = AddEnergyGauge(column, Item(0, 46), look::Ink, look::Slate);
}

// The weights 2 and 3 share the row between the keys: 500 units of free width give 200 to managing
// and 300 to fighting.
void AddKeys(ShipItemScript& item, GameObject& column) {
  auto& keys = Group(column, Item(), Row(look::Gap));
  auto& manage = look::Button(keys, Grow(2), look::Quiet, HANDLER(item, ManageButtonAction));
  item.ManageButtonText = manage.Label;
  const auto badge = look::Badge(manage);
  item.UpgradableCards = badge.Pill;
  item.UpgradableCardsLabel = badge.Text;

  auto& fight = look::Button(keys, Grow(3), look::Loud, HANDLER(item, FightButton));
  item.SelectButtonText = fight.Label;
  fight.AddIcon("icons/energy", 38);
  item.EnergyCostButtonText = fight.AddLabel();
  // The hand is a child of the fight key but is hidden separately, because SetupLevelBegin shows
  // the key at once and the hand only after a delay, if at all.
  item.TutorialObject = look::PointingHand(fight);
  item.TutorialObject->SetActive(false);
  item.SelectButton = fight;
  fight.SetActive(false);
}

}  // namespace

// ShipContainer stays empty here; Setup puts the portrait in it once the ship is known. The script
// must exist before the helpers run, since they store references in it and bind its handlers. The
// order of the calls is the order down the card, except for the anchored bonus tag.
ShipItemScript& AddShipItem(GameObject& list, Placement place) {
  auto& card = AddListCard(list, place, look::Paper);
  auto& item = card.Object().Add<ShipItemScript>();
  item.ShipContainer = Group(card, Grow());
  AddBonusTag(item, card);
  auto& details = Group(card, Item(), Column(10, {12, 0}));
  AddFigures(item, details);
  AddKeys(item, details);
  return item;
}

BuyMoreItemScript& AddBuyMoreItem(GameObject& list, Placement place) {
  auto& card = AddListCard(list, place, look::Sand);
  auto& item = card.Object().Add<BuyMoreItemScript>();
  // The disc, the silhouette and the question mark share this panel as layers, added from back to
  // front.
  auto& picture = look::Panel(card, Grow(), look::Tile(look::Indigo));
  look::Icon(picture, Fill(8), "fx/disc", look::Paper.Faded(0.1f));
  item.Silhouette = look::Icon(picture, Fill(28), {}, look::Ink);
  look::Label(picture, Fill(), look::Banner().Sized(110), "?").Object().Add<look::Bobbing>();

  auto& details = Group(card, Item(), Column(14, {12, 0}));
  item.UnlockedInfoText = look::Label(details, Item(0, 92), look::Subheading());
  item.ButtonText = look::Button(details, Item(), look::Royal, HANDLER(item, ButtonAction)).Label;
  return item;
}

}  // namespace frontend
