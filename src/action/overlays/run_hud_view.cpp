/*
 * Builds the read-outs and keys along the top of a run and stores references to the changing parts
 * in a RunHud. AddRunHud is the way in: it lays the hud over the whole body, fills the goals panel
 * with one row for each slot of GoalRows, then adds the totals, the rival's box and the two keys.
 * The constants chain the parts from the right edge inwards, keys, totals, then goals, so a
 * changed width moves its neighbours too. Parts that not each run needs are built as well and
 * start switched off.
 */
#include "action/overlays/run_hud_view.h"

#include "action/overlays/goal_row_script.h"
#include "action/pad/canvas_cards_controller.h"
#include "core/text/i18n_manager.h"
#include "look/kit.h"

namespace action {

using namespace engine;
using core::Tr;

namespace {

constexpr float Edge = 16;
constexpr float KeySize = 76;
constexpr float RowHeight = 38;
// The totals' right edge lies 16 + 76 + 12 = 104 from the hud's right edge, and their left one 104
// + 212 = 316.
constexpr float TotalsWidth = 212;
// From the right edge to the totals' right one, beside the keys.
constexpr float TotalsRight = Edge + KeySize + 12;
// From the right edge to the totals' left one.
constexpr float TotalsReach = TotalsRight + TotalsWidth;

// Opaque, since the far end of the lane is crowded and bright.
ShapeStyle HudGlass() { return look::Tile(look::Ink); }
TextStyle RowCaption() { return look::Caption().Sized(18).In(look::Mist).Left(); }
TextStyle RowNumber() { return look::Number().Sized(30).In(look::Paper).Right(); }

GoalRowScript& AddGoalRow(GameObject& goals) {
  auto& row = AddWidget<GoalRowScript>(goals, Item(0, RowHeight));
  row.Layout = Row(8);
  Image& star = look::Icon(row, Item(24, 24), "glyphs/star", look::Mist.Faded(0.6f));
  row.Blink = look::Icon(star, Fill(-4), "icons/star");
  // One line a goal, shrunk where it is long, so that every row keeps its height.
  row.GoalLabel = look::Label(row, Grow(), look::Small().Sized(21).In(look::Paper).Left().OneLine());
  row.AmountLabel = look::Label(row, Item(), RowNumber().Sized(25).In(look::Gold));
  row.Check = look::Icon(row, Item(26, 26), "glyphs/check", look::Lime);
  return row;
}

// Carries a new line's two widgets from AddTotal to its caller, which copies them into the hud's
// own references at once.
struct Total {
  Widget& Line;
  Text& Amount;
};

Total AddTotal(GameObject& totals, Picture icon, std::string caption) {
  Widget& line = Group(totals, Item(0, RowHeight), Row(8));
  look::Icon(line, Item(30, 30), std::move(icon));
  look::Label(line, Grow(), RowCaption(), std::move(caption));
  return {line, look::Label(line, Item(), RowNumber())};
}

// Hangs outside the line: it starts 48 left of the line's edge and is 44 wide, which leaves a gap
// of 4.
Text& AddBonusBadge(GameObject& line) {
  Shape& badge = look::Panel(line, At(anchor::Left, {-48, 0}, {44, 30}), look::Pill());
  return look::Label(badge, Fill(), look::Number().Sized(20));
}

void AddTotals(RunHud& hud) {
  Shape& totals =
      look::Panel(hud, At(anchor::TopRight, {-TotalsRight, Edge}, {TotalsWidth, Fit}), HudGlass(), Column(0, {14, 8}));
  const Total gold = AddTotal(totals, "icons/gold", Tr("CanvasCardsGold"));
  hud.CoinsContainer = gold.Line;
  hud.goldAmountText = gold.Amount;
  hud.BonusShipMultiplierGoldText = AddBonusBadge(gold.Line);

  const Total xp = AddTotal(totals, "icons/xp", Tr("CanvasCardsXP"));
  hud.XPContainer = xp.Line;
  hud.pointsAmountText = xp.Amount;
  hud.BonusShipMultiplierXpText = AddBonusBadge(xp.Line);

  hud.ArcadeScoreContainer = Group(totals, Item(0, 76));
  look::Label(*hud.ArcadeScoreContainer, TopBand(4, 24), RowCaption().Right(), Tr("CanvasCardsArcadeScore"));
  hud.ArcadeScoreText = look::Label(*hud.ArcadeScoreContainer, BottomBand(0, 50), RowNumber().Sized(48).In(look::Gold));

  hud.MovesAmountText = AddTotal(totals, "icons/combo", Tr("CanvasCardsMoves")).Amount;

  // The caption is empty but still grows, which keeps the time at the right like the amounts above
  // it.
  const Total timer = AddTotal(totals, "icons/clock", {});
  hud.TimerContainer = timer.Line;
  hud.TimerText = timer.Amount;
  timer.Line.SetActive(false);
}

// Shares its corner, {Edge, Edge}, with the goals panel, so the two would overlap if both were
// shown. It starts hidden.
void AddRival(RunHud& hud) {
  Shape& box = look::Panel(hud, At(anchor::TopLeft, {Edge, Edge}, {320, 96}), HudGlass(), Row(12, {14, 10}));
  hud.NextFriendContainer = box;
  hud.FriendImageHolder = Group(box, Item(68, 68));
  Widget& texts = Group(box, Grow(), Column(2, {}, Align::Center));
  hud.FriendNameText = look::Label(texts, Item(), look::Small().In(look::Paper).Left().OneLine());
  hud.FriendScoreText = look::Label(texts, Item(), RowNumber().Sized(34).In(look::Pink).Left());
  look::Icon(box, Item(32, 32), "glyphs/flag", look::Mist);
  box.SetActive(false);
}

}  // namespace

RunHud& AddRunHud(GameObject& body, CanvasCardsController& canvas) {
  auto& hud = AddWidget<RunHud>(body, Fill());
  // The goals reach to the totals, so that nothing of the lane shows beside their counters.
  Placement goals = At(anchor::TopLeft, {Edge, Edge}, {-Edge - TotalsReach - 8, Fit});
  // With the anchors at both sides, the width in the placement counts as a difference from the
  // hud's width: -16 - 316 - 8 = -340. In a hud 720 wide the panel is 380 wide and ends at 396,
  // which is 8 short of the totals at 404.
  goals.AnchorMax = anchor::TopRight;
  hud.GoalsContainer = look::Panel(hud, goals, HudGlass(), Column(0, {14, 8}));
  for (Ref<GoalRowScript>& row : hud.GoalRows) row = AddGoalRow(*hud.GoalsContainer);
  AddTotals(hud);
  AddRival(hud);

  look::IconButton(hud, At(anchor::TopRight, {-Edge, Edge}, Vec2(KeySize)), "glyphs/pause",
                   HANDLER(canvas, PauseButtonAction));
  // Starts at 16 + 76 + 10 = 102 from the top, 10 below the pause key.
  hud.HelpButton = look::IconButton(hud, At(anchor::TopRight, {-Edge, Edge + KeySize + 10}, {KeySize, 66}),
                                    "glyphs/help", HANDLER(canvas, HelpAction), {look::Indigo, look::Paper});
  return hud;
}

}  // namespace action
