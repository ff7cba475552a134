/*
 * Builds the game over screen: a tap area, the wreck of the current ship, a title, a taunt panel
 * and a continue button. The tap area and the button call handlers of the one GameOverScript on
 * the root, and both end in its Close(). The script gets no references to the widgets, so the
 * layout can change without touching it.
 */
#include <map>

#include "action/overlays/game_over_script.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"
#include "look/kit.h"

namespace action {

using namespace engine;

namespace {

// The player's ship, tumbling and trailing sparks.
void AddWreck(GameObject& body) {
  using enum core::ShipType;
  // A ship type without an entry makes Models.at() throw, so a new type needs its model name here.
  static const std::map<core::ShipType, const char*> Models = {{ShipTypeFighter, "ship_fighter"},
                                                               {ShipTypeBomber, "ship_bomber"},
                                                               {ShipTypeHarvester, "ship_harvester"},
                                                               {ShipTypeScout, "ship_scout"}};
  Widget& wreck = Group(body, Centered({480, 480}, {0, -110}));
  wreck.Object().Add<look::Bobbing>(Vec2(0, -18), 3.f);
  AddWidget<ParticleView>(wreck, Fill(),
                          ParticleStyle{.Source = "glyphs/sparkle",
                                        .Rate = 14,
                                        .Life = {0.8f, 1.6f},
                                        .Speed = {90, 220},
                                        .Size = {20, 44},
                                        .From = look::Gold,
                                        .To = look::Red,
                                        .Spin = 160});
  ModelView& view = look::Showcase(wreck, Fill(), Models.at(core::CurrentShip().Type));
  // Needs the stage to hold the model already, so this comes after Showcase(). The tilt is set on
  // the model, the spin on the view.
  view.Stage().Children().front()->SetLocalRotation(Euler(25, 0, 130));
  view.Spin = 24;
}

}  // namespace

void BuildGameOver(Scene& scene) {
  const auto screen = look::Screen(scene, "GameOver", 12);
  screen.Sky.PlanetSize = 0;
  auto& gameOver = screen.Root.Add<GameOverScript>();
  // Covers the whole body, the button included. Both lead to Close(), so the result is the same
  // whichever takes the tap.
  look::TapArea(screen.Body, Fill(), HANDLER(gameOver, SkipAction));
  AddWreck(screen.Body);
  look::Label(screen.Body, Centered({640, 130}, {0, -440}), look::Banner().Sized(96).OneLine(),
              core::Tr("GameOverTitle"))
      .Object()
      .Add<look::Entrance>();

  Shape& taunt = look::Panel(screen.Body, Centered({640, 190}, {0, 270}), look::Card(), Row(20, {24, 14}));
  taunt.Object().Add<look::Entrance>(0.35f);
  look::Icon(taunt, Item(140, 140), "pilots/emperor");
  look::Label(taunt, Grow(), look::Body().Left(), core::Tr("GameOverTaunt"));
  look::Button(screen.Body, At(anchor::Bottom, {0, -70}, {400, 104}), look::Loud, HANDLER(gameOver, GameOverAction),
               core::Tr("ContinueButton"));
}

}  // namespace action
