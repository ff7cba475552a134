/*
 * Builds the screen that presents a granted ship and plays the ship's entrance.
 * BuildNewShipAnimation lays out the stage, the banner and the card and wires them into the
 * script, but puts no ship there. AddArrivingShip adds the model to the stage later, once its hull
 * is known, and runs the flight.
 */
#include "core/audio/sound_fx_manager.h"
#include "frontend/results/new_ship_animation_script.h"
#include "frontend/ships/ship_views.h"
#include "frontend/story/story_screen.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float ArrivalDelay = 0.2f;
constexpr float ArrivalSeconds = 0.9f;

}  // namespace

void AddArrivingShip(Widget& stage, int shipHullId) {
  ModelView& view = AddShipView(stage, Fill({-look::Margin, -60, -look::Margin, 20}), shipHullId);
  view.Radius = 0.8f;
  view.Object().Add<look::Bobbing>();
  // The entrance moves this child rather than the view, which carries the Bobbing component.
  // front() needs the view to have at least one child on its stage.
  GameObject& ship = *view.Stage().Children().front();
  // Far back and at scale 0 before the sequence starts, or the ship would stand in its final place
  // during the first 0.2 s.
  ship.SetLocalPosition({0, 0, -7});
  ship.SetScale(0);
  const auto arrive = [&stage] {
    look::Confetti(stage);
    core::SoundFxManager::PlayClip("sounds/FX/Reward");
  };
  // Move, scale and roll share one 0.9 s step after the 0.2 s wait, so the confetti comes at about
  // 1.1 s.
  stage.Play(Sequence()
                 .Wait(ArrivalDelay)
                 .Call([] { core::SoundFxManager::PlayClip("sounds/FX/Boost"); })
                 .Then(MoveLocalTo(ship, {}, ArrivalSeconds, Ease::OutCubic))
                 .With(ScaleTo(ship, 1, ArrivalSeconds))
                 .With(RotateBy(ship, {0, 0, 360}, ArrivalSeconds))
                 .Call(arrive)
                 .RealTime());
}

void BuildNewShipAnimation(Scene& scene) {
  const auto screen = StoryScreen(scene, "NewShipAnimation");
  auto& arrival = screen.Root.Add<NewShipAnimationScript>();
  screen.Sky.PlanetSize = 0;
  screen.Sky.Drift = {60, -90};
  screen.Body.Layout = Column(28, {look::Margin, 150, look::Margin, 48});

  Widget& stage = Group(screen.Body, Grow());
  look::Rays(stage, Centered({1200, 1200}));
  look::Sparkles(stage, Fill(), {300, 240});
  arrival.ShipContainer = stage;
  arrival.Unlocked = look::Label(screen.Body, TopBand(60, 90, look::Margin), look::Banner().In(look::Gold).OneLine());

  Shape& card = look::Panel(screen.Body, Item(), look::Card(), Column(14, {40, 92, 40, 36}));
  card.Object().Add<look::Entrance>(ArrivalSeconds);
  arrival.PilotImage = look::Icon(card, At(anchor::Top, {0, -84}, {160, 160}), {});
  arrival.EggClass = look::Title(card);
  arrival.Desc = look::Paragraph(card);
  arrival.ButtonText = AddContinueKey(screen.Body, HANDLER(arrival, ButtonAction));
}

}  // namespace frontend
