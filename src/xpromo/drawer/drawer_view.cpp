/*
 * Builds the drawer's four corner windows, each with a tab and a card that slides out from behind
 * it. The left and right windows share one layout, mirrored by `side`. Sliding is left to an
 * animator on the card, driven by the integer "Active" that the drawer sets. `AddDrawer` fills
 * `mainWindows` with references to the parts, through which the drawer later shows, scales and
 * folds them.
 */
#include "xpromo/drawer/drawer_view.h"

#include "engine/ui/widget_tweens.h"
#include "xpromo/drawer/velno_cross_promo_main_shine.h"
#include "xpromo/views/view_kit.h"

namespace xpromo {
namespace {

using namespace engine;

constexpr int Slots = 2;
constexpr float FoldSeconds = 0.3f;
const Vec2 WindowSize{716, 190};
const Vec2 TabSize{108, 150};
// From the window's side to the middle of the tab, behind which the fold-out disappears.
constexpr float Hinge = 70;

// `side` is the window's edge of the screen: 0 for the left one, 1 for the right one.
void AddFoldOut(MainWindow& window, VelnoCrossPromo_Main& drawer, float side, const ViewKit& kit) {
  // The terms with `left` vanish in a right-hand window and those with `side` in a left-hand one.
  // `behindTab` is 108 / 2 + 8 = 62: half the tab, which covers the card's end, and a small gap.
  const float left = 1 - side, behindTab = TabSize.x / 2 + 8;
  Widget& sleeve = Group(*window.art, Fill({Hinge * left, 0, Hinge * side, 0}));
  // Without clipping, the folded card would show on the far side of the tab.
  sleeve.ClipsChildren = true;
  // A whole window's width towards the screen's edge: -716 on the left, 716 on the right.
  const Vec2 folded{(side - left) * WindowSize.x, -3};
  Shape& card = kit.Card(sleeve, At({side, 0.5f}, folded, {Fit, 134}),
                         Row(8, {10 + behindTab * left, 10, 10 + behindTab * side, 10}));

  auto& games = card.Object().Add<VelnoCrossPromo_Main_Games>();
  games.mainView = drawer;
  // The slot number given to the handler is the index into `games.games`, so the buttons must be
  // added in that order.
  for (int slot = 0; slot < Slots; ++slot) {
    Button& button = look::TapArea(card, Item(196, 114), HANDLER(games, OnClickGame, slot));
    games.games.push_back({button, kit.Video(button, Fill())});
    kit.PlayMark(button, At(anchor::BottomRight, {-8, -8}, {36, 36}));
  }
  look::Key& more = kit.ActionKey(card, Item(140, 114), HANDLER(games, OnClickMore), "PromoMoreGames");
  more.Layout.Padding = 8;
  more.Label->Style.Size = look::Caption().Size;
  window.games = games;

  auto& animator = card.Object().Add<Animator>();
  // Unfolding changes only x; y keeps the small shift of the folded place, so the card moves
  // level.
  animator.AddState("Out", [&card, folded] { return SlideTo(card, {0, folded.y}, FoldSeconds).RealTime(); });
  animator.AddState("In", [&card, folded] { return SlideTo(card, folded, FoldSeconds, Ease::InQuad).RealTime(); });
  animator.When("Active", 1, "Out");
  animator.When("Active", 0, "In");
  window.foldoutAnimator = animator;
}

void AddTab(MainWindow& window, VelnoCrossPromo_Main& drawer, float side, const ViewKit& kit) {
  // The offset is 70 - 54 = 16 inwards from the window's side, which puts the middle of the 108
  // wide tab right at `Hinge`.
  Widget& holder = Group(*window.art, At({side, 0.5f}, {(1 - 2 * side) * (Hinge - TabSize.x / 2), 0}, TabSize));
  window.stroke = look::Panel(holder, Fill(-6), {look::Gold, 28});

  look::Key& tab = kit.CardKey(holder, Fill(), HANDLER(drawer, OnClickFoldOut));
  look::Icon(tab, At(anchor::Top, {0, 14}, {84, 84}), "icons/games");
  // Clear of the key's rounded corners.
  kit.Label(tab, BottomBand(14, 30, 16), look::Caption(), ColorType::text, "HomeMoreGamesText");

  auto& shine = AddWidget<VelnoCrossPromo_Main_Shine>(tab, Fill(8));
  auto& gleam = shine.Object().Add<Animator>();
  gleam.DefaultState = "Gleam";
  // A sweep of 0.6 seconds and a rest of 2.4 make a gleam every 3 seconds.
  gleam.AddState("Gleam", [&shine] { return FieldTo(shine, shine.offset, 1.f, 0.6f).Wait(2.4f).Loop().RealTime(); });

  const auto badge = look::Badge(tab);
  badge.Text.Value = "!";
  badge.Pill.Object().Add<look::Breathing>(0.12f);
  window.notification = badge.Pill;
}

}  // namespace

VelnoCrossPromo_Main& AddDrawer(GameObject& safeZone, const ViewKit& kit) {
  auto& drawer = AddWidget<VelnoCrossPromo_Main>(safeZone, Fill());
  const std::pair<Position, Vec2> corners[] = {{Position::topLeft, anchor::TopLeft},
                                               {Position::topRight, anchor::TopRight},
                                               {Position::bottomLeft, anchor::BottomLeft},
                                               {Position::bottomRight, anchor::BottomRight}};
  for (const auto& [position, corner] : corners) {
    // This reference holds only until the next `emplace_back`, which may move the windows.
    // Handlers and animator states must capture the widgets, not `window`.
    MainWindow& window = drawer.mainWindows.emplace_back();
    window.position = position;
    window.rect = Group(drawer, At(corner, {}, WindowSize));
    window.art = Group(*window.rect, Centered(WindowSize));
    // The tab comes after the fold-out so that it is drawn over it.
    AddFoldOut(window, drawer, corner.x, kit);
    AddTab(window, drawer, corner.x, kit);
  }
  return drawer;
}

}  // namespace xpromo
