/*
 * Builds the hangar behind the home screen: a launch bay in the middle, a workshop to its left,
 * four hidden pilots and a monitor. Both places show the player's current ship through a
 * CurrentShipView, which watches for a change by itself. The pilots are created inactive and
 * handed to ShipInteriorScript, which turns on those whose ships are owned.
 */
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/render/drawables.h"
#include "engine/render/particles.h"
#include "frontend/helpers/staging.h"
#include "frontend/home/ship_interior_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

// Lies at the same x as the home scene's Hangar viewpoint, so moving one means moving the other.
const Vec3 Workshop{-9, 0, 0};

// Shows the ship that the player chose last, which changes while the screen is up.
class CurrentShipView : public Component {
  // Compares the type on each update and rebuilds the model only when it differs. It clears all
  // children of its object, so nothing else may be placed under that object.
  void Update() override {
    const core::ShipType type = core::CurrentShip().Type;
    if (std::exchange(_shown, type) == type) return;
    DestroyChildren(Object());
    AddFlyingShip(Object(), type);
  }

  // Empty at first, which equals no type, so the first update builds a ship.
  std::optional<core::ShipType> _shown;
};

void AddLaunchBay(GameObject& interior) {
  AddModel(interior, "pedestal", {}, 1.75f);
  auto& ring = interior.AddChild("Ring", {0, 0.25f, 0})
                   .Add<Sprite>("fx/ring_thin", Vec2(3), look::Teal, Facing::Up, Blend::Additive);
  ring.Object().SetScale(0.3f);
  // The ring grows from 0.3 to full size while it fades out, so the jump back to the start of the
  // loop happens when it is invisible.
  ring.Play(ScaleTo(ring, 1.f, 2.2f).With(FieldTo(ring, ring.Tint, look::Teal.Faded(0), 2.2f, Ease::InQuad)).Loop());
  // At 0.4 to 0.8 units a second for 1.4 to 2.2 seconds, a mote rises between about 0.56 and 1.76
  // units.
  interior.AddChild("Motes", {0, 0.3f, 0})
      .Add<ParticleSystem>(ParticleStyle{.Source = "fx/spark",
                                         .Rate = 7,
                                         .Life = {1.4f, 2.2f},
                                         .Speed = {0.4f, 0.8f},
                                         .Size = {0.14f, 0.26f},
                                         .From = look::Ice,
                                         .To = look::Teal.Faded(0),
                                         .Direction = Up,
                                         .Scatter = Vec3(0.05f),
                                         .Area = {1.2f, 0, 1.2f}});

  GameObject& berth = interior.AddChild("Berth", {0.1f, 2.35f, 0});
  berth.SetLocalRotation(Euler(26, 212, -8));
  berth.SetScale(2.75f);
  AddHover(berth, 0.04f, 9).Add<CurrentShipView>();
}

void AddWorkshop(GameObject& interior) {
  GameObject& bench = interior.AddChild("Workshop", Workshop);
  AddModel(bench, "pedestal", {}, 1.5f);
  GameObject& lift = bench.AddChild("Lift", {0, 1.2f, 0});
  lift.SetScale(2.4f);
  auto& ship = lift.Add<CurrentShipView>();
  lift.SetLocalRotation(Euler(0, 140, 0));
  // Turns the lift rather than the model, at 15 degrees a second, so the motion carries on when
  // the view swaps the ship.
  ship.Play(RotateBy(lift, {0, 360, 0}, 24, Ease::Linear).Loop());
  auto& welding = bench.AddChild("Welding", {0.5f, 1.2f, -0.5f})
                      .Add<ParticleSystem>(ParticleStyle{.Source = "fx/spark",
                                                         .Speed = {1.5f, 3.5f},
                                                         .From = look::Gold,
                                                         .To = look::Orange,
                                                         .Direction = Up,
                                                         .Gravity = {0, -9, 0}});
  // Emits a burst of 14 sparks after each wait of 1.7 seconds. The captured reference holds
  // because the sequence plays on the particle system itself.
  welding.Play(Sequence().Wait(1.7f).Call([&welding] { welding.Emit(14); }).Loop());
}

GameObject& AddHiddenPilot(GameObject& interior, core::ShipType type, Vec3 spot) {
  GameObject& pilot = AddIdlePilot(interior, type, spot, 1.25f);
  // The angle depends on the side: x = -2.05 gives about 157 degrees and x = 2.05 about 203, so
  // facing pilots mirror each other.
  pilot.SetLocalRotation(Euler(0, 180 + spot.x * 11, 0));
  pilot.SetActive(false);
  return pilot;
}

}  // namespace

ShipInteriorScript& AddShipInterior(Scene& scene) {
  look::Sky& sky = look::Backdrop(scene);
  sky.PlanetAt = {0.74f, 0.22f};
  sky.PlanetSize = 340;
  core::SoundFxManager::AddSceneSound(scene, "HangarAmbience", "sounds/FX/HangarAmbience");

  auto& interior = scene.Add("ShipInterior").Add<ShipInteriorScript>();
  AddModel(interior, "hangar");
  AddLaunchBay(interior);
  AddWorkshop(interior);

  using enum core::ShipType;
  // Each pilot's field must get the ship type under which ShowCurrentPilots looks it up, and all
  // four must be set before the script's Start uses them.
  interior.Pigeon = AddHiddenPilot(interior, ShipTypeFighter, {-2.05f, 0, -1.3f});
  interior.Owl = AddHiddenPilot(interior, ShipTypeBomber, {2.05f, 0, -1.3f});
  interior.Chicken = AddHiddenPilot(interior, ShipTypeHarvester, {-1.6f, 0, 1.5f});
  interior.Lizard = AddHiddenPilot(interior, ShipTypeScout, {1.6f, 0, 1.5f});
  return interior;
}

GameObject& AddScrambleMonitor(GameObject& interior) {
  GameObject& monitor = AddModel(interior, "tv_monitor", {2.75f, 1.95f, 3.6f}, 1.1f);
  monitor.SetLocalRotation(Euler(0, 200, 0));
  auto& cable = monitor.AddChild("Cable").Add<Line>(0.07f, look::Indigo);
  // The points are in the monitor's own space, so the cable rises from just above its origin and
  // follows wherever the monitor is placed.
  cable.Local = true;
  cable.Points = {{0, 0.45f, 0}, {0, 11, 0}};
  auto& alarm = monitor.AddChild("Alarm", {0, 0, 0.4f}).Add<Sprite>("icons/warning", Vec2(0.55f));
  // Yoyo runs the fade back again, so a full blink takes 1.4 seconds.
  alarm.Play(FieldTo(alarm, alarm.Tint, White.Faded(0.2f), 0.7f, Ease::InOutSine).Yoyo());
  return monitor;
}

}  // namespace frontend
