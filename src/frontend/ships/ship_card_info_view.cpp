/*
 * Lays out the card panel and connects it to its script. AddShipCardInfo puts the script on a
 * dialog's root and fills the body from top to bottom, from the summary to the merge offer, with
 * the trading keys in the footer. The widgets that the script changes are stored in its fields, so
 * all of this must be done before a Setup call. The panel is built once and refilled for each
 * card.
 */
#include "frontend/ships/ship_card_info_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

struct Figure {
  Widget& Tile;
  Text& Caption;
  Text& Value;
};

Figure AddFigure(GameObject& row) {
  auto& tile = look::Panel(row, Grow(), look::Tile(), Column(2, {10, 12, 10, 8}));
  // Braces evaluate from left to right, so the caption is created before the value and stands
  // above it.
  return {tile, look::Label(tile, Item(), look::Caption()), look::Label(tile, Item(), look::Heading().OneLine())};
}

void AddSummary(ShipCardInfoScript& info, GameObject& column) {
  auto& summary = Group(column, Item(0, 256), Row(20));
  info.CardsContainer = Group(summary, Item(228, 256));
  auto& facts = Group(summary, Grow(), Column(20, {0, 16, 0, 0}, Align::Center));
  info.TitleText = look::Label(facts, Item(0, 104), look::Heading());

  auto& figures = Group(facts, Item(), Row(12));
  // The attribute and the amount have a tile each, so the script can hide one without the other.
  const Figure attribute = AddFigure(figures);
  info.AttributeContainer = attribute.Tile;
  info.Attributetext = attribute.Caption;
  info.ValueText = attribute.Value;
  const Figure amount = AddFigure(figures);
  info.AmountContainer = amount.Tile;
  info.AmountText = amount.Caption;
  info.AmountNumberText = amount.Value;
}

// Its label over its price. Returns the price.
Text& AddPrice(look::Key& key) {
  key.Layout = Column(0, {12, 0}, Align::Center);
  key.Label->Style.Size = look::Subheading().Size;
  auto& price = Group(key, Item(), Row(6, {}, Align::Center));
  look::Icon(price, Item(34, 34), "icons/gold");
  return look::Label(price, Item(), look::Number());
}

void AddTrade(ShipCardInfoScript& info, Widget& footer) {
  // UpdateActions hides the whole footer when the card can be neither sold nor bought, and either
  // key alone when only one applies.
  info.Actions = footer;
  auto& sell = look::Button(footer, Grow(1, 124), look::Quiet, HANDLER(info, SellButtonAction));
  info.SellButton = sell;
  info.SellButtonText = sell.Label;
  info.SellButtonNumberText = AddPrice(sell);
  auto& buy = look::Button(footer, Grow(1, 124), look::Golden, HANDLER(info, BuyButtonAction));
  info.BuyButton = buy;
  info.BuyButtonText = buy.Label;
  info.BuyButtonNumberText = AddPrice(buy);
}

}  // namespace

ShipCardInfoScript& AddShipCardInfo(Scene& scene) {
  const auto dialog = look::Dialog(scene, "ShipCardInfo");
  auto& info = dialog.Root.Add<ShipCardInfoScript>();
  info.Panel = dialog.Root.Get<Canvas>();
  info.Sheet = dialog.Card;
  dialog.Card.Layout.Padding.Min.y = 32;

  AddSummary(info, dialog.Body);
  info.DescText = look::Paragraph(dialog.Body);
  info.CardOriginText = look::Label(dialog.Body, Item(), look::Small().In(look::Slate));
  // Empty for now, with its height of 315 already set. ShowCard adds the clip for a special card
  // and hides the group for others.
  info.VideoRender = Group(dialog.Body, Item(0, 315));
  info.UpgradeBox = AddMergeOffer(dialog.Body, HANDLER(info, UpgradeCards));
  AddTrade(info, dialog.Footer);
  info.CloseButton = look::CloseButton(dialog.Card, HANDLER(info, CloseButtonAction));

  // Comes last, so the panel stays hidden, with its fields and handlers in place, until it is
  // opened.
  dialog.Root.SetActive(false);
  return info;
}

}  // namespace frontend
