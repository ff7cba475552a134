/*
 * Puts models, flames and tweens together into actors that need no further driving. CastOf gives
 * the model, engine position and temper for a ship type, and the Add functions build from that
 * row. Movement is kept on an inner object or on a component of its own, so that callers can place
 * the outer object without a tween overwriting it.
 */
#include "frontend/helpers/staging.h"

#include "engine/render/drawables.h"
#include "engine/render/particles.h"
#include "engine/tween/tweens.h"
#include "look/theme.h"

namespace frontend {

using namespace engine;

namespace {

struct Cast {
  std::string Ship;
  std::string Pilot;
  Vec3 Nozzle;  // mirrored, unless it lies in the middle
  // The pilot's temper.
  float BreathSeconds;
  float RestSeconds;
  int Hops;
};

// Indexed by the enum's value, so the rows must stand in the order of ShipType, and a new type
// needs a row of its own.
const Cast& CastOf(core::ShipType type) {
  static const Cast casts[] = {
      {"ship_fighter", "pigeon", {0.26f, 0.01f, -0.61f}, 0.8f, 1.5f, 2},
      {"ship_bomber", "owl", {0.33f, 0.05f, -0.31f}, 1.5f, 2.9f, 1},
      {"ship_harvester", "chicken", {0.29f, 0, -0.59f}, 0.6f, 1.1f, 3},
      {"ship_scout", "lizard", {0, 0, -0.65f}, 1.0f, 1.9f, 1},
  };
  return casts[static_cast<int>(type)];
}

// Overwrites its object's local position and rotation at each update, so a fixed offset belongs on
// the parent. The three sines run at different speeds, which keeps the rocking from looking like
// one short loop.
class Hover : public Component {
 public:
  Hover(float height, float degrees) : _height(height), _degrees(degrees) {}

 private:
  void Update() override {
    _age += Time::Delta();
    Object().SetLocalPosition(Up * (_height * std::sin(_age * 1.5f)));
    Object().SetLocalRotation(Euler(0, _degrees * std::sin(_age * 0.5f), _degrees * 0.5f * std::sin(_age * 0.9f)));
  }

  float _height;
  float _degrees;
  float _age = 0;
};

void AddFlame(GameObject& ship, Vec3 nozzle) {
  ship.AddChild("Flame", nozzle)
      .Add<ParticleSystem>(ParticleStyle{.Source = "fx/disc",
                                         .Rate = 60,
                                         .Life = {0.2f, 0.3f},
                                         .Speed = {1.2f, 1.6f},
                                         .Size = {0.13f, 0.17f},
                                         .From = look::Gold,
                                         .To = look::Red,
                                         .Direction = -Forward,
                                         .Scatter = Vec3(0.06f)});
}

// Lifts the figure along count arches of 0.28 s each, and ends on the ground. For two hops, t =
// 0.25 gives the full height of 0.14 and t = 0.5 the landing between them. Linear easing keeps the
// arches equally long.
Tween Hops(GameObject& figure, int count) {
  return Progress(
      figure, 0.28f * count,
      [&figure, count](float t) { figure.SetLocalPosition(Up * (0.14f * std::abs(std::sin(t * count * Pi)))); },
      Ease::Linear);
}

}  // namespace

GameObject& AddFlyingShip(GameObject& parent, core::ShipType type) {
  const Cast& cast = CastOf(type);
  GameObject& ship = AddModel(parent, cast.Ship);
  AddFlame(ship, cast.Nozzle);
  // A nozzle in the middle is its own mirror image; a second flame would double the first.
  if (cast.Nozzle.x != 0) AddFlame(ship, cast.Nozzle * Vec3(-1, 1, 1));
  return ship;
}

GameObject& AddIdlePilot(GameObject& parent, core::ShipType type, Vec3 spot, float scale) {
  const Cast& cast = CastOf(type);
  GameObject& pilot = parent.AddChild(cast.Pilot, spot);
  pilot.SetScale(scale);
  pilot.AddChild("Shadow", Up * 0.03f).Add<Sprite>("fx/disc", Vec2(0.85f), look::Ink.Faded(0.4f), Facing::Up);
  Model& figure = AddModel(pilot, "pilot_" + cast.Pilot);
  // A full outline would close the eyes.
  figure.Ink = 0.55f;
  // Breathing changes the scale, the fidget below the rotation and the hops the position, so the
  // tweens can run side by side on one figure. The shadow hangs on the pilot instead and stays
  // still.
  figure.Play(ScaleTo(figure, Vec3(0.98f, 1.04f, 0.98f), cast.BreathSeconds, Ease::InOutSine).Yoyo());
  Tween fidget;
  // The last heading is 0, so the pilot faces forward again before it hops and the loop starts
  // over without a jerk. A pigeon's round takes 3 × (1.5 + 0.3) + 0.56 = 5.96 s.
  for (const float heading : {28.f, -28.f, 0.f}) {
    fidget.Wait(cast.RestSeconds).Then(RotateTo(figure, Euler(0, heading, heading / 6), 0.3f, Ease::OutBack));
  }
  figure.Play(fidget.Then(Hops(figure, cast.Hops)).Loop());
  return pilot;
}

GameObject& AddHover(GameObject& parent, float height, float degrees) {
  return parent.AddChild("Hover").Add<Hover>(height, degrees);
}

}  // namespace frontend
