/*
 * Builds a demo screen whose keys call the promotion module directly, and shows whether a view
 * could be opened. The single game and the drawer are toggles: a flag for each holds what the
 * module last reported, and the key's label follows it. The other keys open a view or restyle the
 * module's views at random. `BuildExampleScene` fills the labels and fonts that the actions use,
 * so it must finish before a key is pressed.
 */
#include "xpromo/demo/example_scene.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "look/kit.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {
namespace {

using namespace engine;

constexpr int FrameRate = 60;
constexpr float Seconds = VelnoCrossPromo::TransitionSeconds;
const Vec2 SingleOffset{-450, -300};
constexpr float SingleRotation = 5;
constexpr ViewType Views[] = {ViewType::drawer, ViewType::fullPromo, ViewType::moreGames, ViewType::single};

}  // namespace

void ExampleScene::Awake() { Engine::SetTargetFrameRate(FrameRate); }

// The flag becomes true only if the module reports success. After a failed show the key still
// reads "SHOW SINGLE", and the next press tries again rather than hiding. When hiding, `show` is
// false, so `ShowSingleGame` is not called.
void ExampleScene::SingleAction() {
  const bool show = !_showingSingle;
  if (!show) Module().HideSingleGame(Seconds);
  _showingSingle = show && Module().ShowSingleGame(Seconds, SingleOffset, SingleRotation);
  singleLabel->Value = _showingSingle ? "HIDE SINGLE" : "SHOW SINGLE";
  Report("Single", show && !_showingSingle);
}

void ExampleScene::DrawerAction() {
  const bool show = !_showingDrawer;
  if (!show) Module().HideDrawer(Seconds);
  _showingDrawer = show && Module().ShowDrawer(Seconds, true);
  drawerLabel->Value = _showingDrawer ? "HIDE DRAWER" : "SHOW DRAWER";
  Report("Drawer", show && !_showingDrawer);
}

// A press that did not fail clears the message of an earlier one, whichever view that was about.
void ExampleScene::Report(const char* view, bool failed) {
  constexpr auto Failure = "{} not shown. \nIs ID set? Is VCP not in test mode? Is an internet connection available?";
  errorLabel->Value = failed ? fmt::format(Failure, view) : "";
}

// One set of colours is drawn and given to all the views, so they match. The names bind by
// position: the order here must stay that of the arguments below.
void ExampleScene::ColorAction() {
  Color colors[5];
  for (Color& color : colors) color = {Random::Value(), Random::Value(), Random::Value()};
  const auto& [primary, secondary, logo, text, action] = colors;
  for (const ViewType view : Views) Module().SetColorConfiguration(view, primary, secondary, logo, text, action);
}

// Picks once, before the loop, so that the views share a font.
void ExampleScene::FontAction() {
  const Font* font = Random::Pick(fonts);
  for (const ViewType view : Views) Module().SetCustomFont(view, font);
}

void ExampleScene::MoreGamesAction() { Module().ShowMoreGames(); }
void ExampleScene::FullPromoAction() { Module().ShowFullscreenPromo(true); }

VelnoCrossPromo& BuildExampleScene(Scene& scene, const Translate& translate) {
  const auto screen = look::Screen(scene, "ExampleScene");
  auto& demo = screen.Root.Add<ExampleScene>();
  demo.fonts = {look::Heading().Face, look::Body().Face};
  look::ScreenTitle(screen.Body, "Promotion demo");

  Widget& keys = Group(screen.Body, TopBand(220, 330, look::Margin), Grid(2, look::Gap));
  demo.singleLabel = look::Button(keys, Item(), look::Cool, HANDLER(demo, SingleAction), "SHOW SINGLE").Label;
  demo.drawerLabel = look::Button(keys, Item(), look::Cool, HANDLER(demo, DrawerAction), "SHOW DRAWER").Label;
  look::Button(keys, Item(), look::Royal, HANDLER(demo, MoreGamesAction), "MORE GAMES");
  look::Button(keys, Item(), look::Royal, HANDLER(demo, FullPromoAction), "FULL PROMO");
  look::Button(keys, Item(), look::Plain, HANDLER(demo, ColorAction), "COLOURS");
  look::Button(keys, Item(), look::Plain, HANDLER(demo, FontAction), "FONT");
  demo.errorLabel = look::Label(screen.Body, TopBand(560, 140, look::Margin), look::Body().In(look::Gold));
  return BuildPromoModule(scene.Add(""), translate);
}

}  // namespace xpromo
