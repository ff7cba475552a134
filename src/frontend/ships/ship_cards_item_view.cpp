/*
 * Builds the widgets of one card cell and of the titled section whose grid holds such cells. The
 * builders only lay things out: from the card they take just the object's name, and every text and
 * picture that depends on it is left to the script, which receives references to the widgets it
 * has to fill.
 */
#include "frontend/ships/ship_cards_item_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

constexpr int CardsInARow = 4;

}  // namespace

// The script is added to the cell's own object before the widgets, because the tap area and the
// key both bind its ButtonAction. Tapping the picture therefore does the same as pressing the key.
ShipCardsItemScript& AddShipCardsItem(GameObject& grid, const core::CardTemplate& card) {
  auto& cell = Group(grid, Item(), Column(8, {0, 6, 0, 10}));
  cell.Object().SetName(core::EnumName(card.cardType) + "Item");
  auto& item = cell.Object().Add<ShipCardsItemScript>();

  auto& stack = look::TapArea(cell, Item(0, 164), HANDLER(item, ButtonAction));
  stack.Object().SetName("Stack");
  item.CardsContainer = Group(stack, Centered({1, 1}, {4, 0}));
  item.LockedImage = look::Icon(stack, Centered({72, 72}, {4, -14}), "icons/lock");
  const auto amount = look::Tag(stack, At(anchor::TopRight, {4, -8}, {Fit, 40}), {look::Ink, look::Paper});
  amount.Pill.Style.Outline = look::Paper;
  amount.Pill.Layout.Padding = {11, 0};
  item.AmountTag = amount.Pill;
  item.AmountText = amount.Text;

  auto& key = AddWidget<look::Key>(cell, Item(0, look::SmallestTarget), look::Plain, HANDLER(item, ButtonAction));
  key.Layout = Row(4, {8, 0}, Align::Center);
  item.ButtonIcon = key.AddIcon({}, 30);
  key.AddLabel().Style.Wraps = false;
  item.Button = key;

  item.TutPointer = look::PointingHand(cell, TopBand(0, 150));
  return item;
}

// The grid is created last, inside the returned braces, so it lands below the heading in the
// section's column. The braces must keep the order of CardGroup's fields.
CardGroup AddCardGroup(GameObject& column, Color mark) {
  ShapeStyle style = look::Card(look::Night);
  style.Outline = look::Indigo;
  auto& section = look::Panel(column, Item(), style, Column(10, {18, 20, 18, 12}));
  auto& heading = Group(section, Item(), Column(4, {8, 0}));
  auto& line = Group(heading, Item(0, 44), Row(12));
  look::Panel(line, Item(14, 36), look::Tile(mark));
  auto& header = look::Label(line, Grow(), look::Subheading().In(look::Paper).Upper().Left().OneLine());
  return {section, heading, header, Group(section, Item(), Grid(CardsInARow, 12))};
}

}  // namespace frontend
