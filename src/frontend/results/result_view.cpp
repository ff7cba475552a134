/*
 * Lays out the shared parts of a result screen and wires them into its ResultScreen.
 * AddCollectedPanel sets the references that ShowTotals later writes through, so it has to run
 * before the screen starts. The delays let the card come first, then its tiles one by one, and
 * then the callback of WhenBarIsShown.
 */
#include "frontend/results/result_view.h"

#include "frontend/results/result_screen.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float PanelDelay = 0.25f;
constexpr float TileDelay = 0.08f;
constexpr float BarDelay = 0.9f;
constexpr float DoublerHeight = 68;

// A tile with an icon over a number, in a column that has room for a doubler below it.
Widget& AddTotal(GameObject& row, Picture icon, Ref<Text>& number) {
  // Read before the new column joins the row, hence the + 1: the first tile waits 0.25 + 0.08 =
  // 0.33 s, the fourth 0.25 + 0.32 = 0.57 s.
  const float delay = PanelDelay + TileDelay * static_cast<float>(row.ChildCount() + 1);
  Widget& column = Group(row, Grow(1, Fit), Column(10));
  column.Object().Add<look::Entrance>(delay);
  auto& tile = look::Panel(column, Item(0, 124), look::Tile(), Column(6, {8, 12}));
  look::Icon(tile, Item(54, 54), std::move(icon));
  number = look::Label(tile, Grow(), look::Number());
  return column;
}

// In a slot of its own, which stays when the key is hidden, so that the totals keep their places.
look::Key& AddDoubler(GameObject& column, Handler handler) {
  Widget& slot = Group(column, Item(0, DoublerHeight));
  look::Key& key = look::Button(slot, TopBand(0, DoublerHeight), look::Golden, std::move(handler));
  key.Layout.Padding = {16, 4};
  key.Label->Style.Wraps = false;
  return key;
}

}  // namespace

Widget& AddResultHeader(Widget& body) {
  body.Layout = Column(20, {look::Margin, look::Gap, look::Margin, 32});
  return Group(body, Grow());
}

Shape& AddCollectedPanel(GameObject& column, ResultScreen& screen) {
  Shape& card = look::Panel(column, Item(), look::Card(), Column(12, {22, 20, 22, 24}));
  card.Object().Add<look::Entrance>(PanelDelay);
  screen.CollectedTitleText = look::Label(card, Item(), look::Caption());

  // Aligned to the start because the first two columns are taller, by a doubler's slot of 68 and
  // the gap of 10 above it.
  Widget& totals = Group(card, Item(), Row(12, {}, Align::Start, Align::Start));
  // AddTotal returns the whole column, not the tile, so the doubler lands below the tile.
  auto& xp =
      AddDoubler(AddTotal(totals, "icons/xp", screen.TotalXPNumberText), HANDLER(screen, XpMultiplierButtonAction));
  auto& gold = AddDoubler(AddTotal(totals, "icons/gold", screen.TotalGoldNumberText),
                          HANDLER(screen, GoldMultiplierButtonAction));
  AddTotal(totals, "icons/diamond", screen.TotalDiamondNumberText);
  AddTotal(totals, "icons/box_small", screen.TotalBoxNumberText);
  // The key itself is what CheckMultiplier switches, not the slot around it.
  screen.XpMultiplierButtonVisuals = xp;
  screen.XpMultiplierButtonText = xp.Label;
  screen.GoldMultiplierButtonVisuals = gold;
  screen.GoldMultiplierButtonText = gold.Label;

  Widget& caption = Group(card, Item(0, 44), Row(12, {0, 10, 0, 0}));
  screen.ShipIDAndInfoText = look::Label(caption, Grow(), look::Subheading().Left().OneLine());
  Text& nextPoints = look::Label(caption, Item(), look::Small().In(look::Slate).OneLine());
  Shape& filling = look::Bar(card, Item(0, 30));
  // The script sits on the filling's parent, so the punch at a new level scales that object and
  // not the filling alone.
  screen.ProgressBar = filling.Object().Parent()->Add<ProgressBarScript>();
  screen.ProgressBar->ProgressView = filling;
  screen.ProgressBar->NextPoints = nextPoints;
  return card;
}

void WhenBarIsShown(ResultScreen& screen, std::function<void()> shown) {
  // Counted on the real clock, and later than the 0.57 s at which the last tile's entrance begins.
  screen.Invoke(BarDelay, std::move(shown), Clock::Real);
}

}  // namespace frontend
