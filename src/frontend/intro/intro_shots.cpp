/*
 * Stages the shots of the intro as functions that fill a set and return one tween with its moves.
 * A shot sets the sky, adds its actors at their starting poses and builds on the camera move from
 * Dolly, placing further moves at seconds counted from the cut. AddThroneRoom and
 * AddPidgeAtSolitaire serve two shots each, so that the second picks up the scene of the first.
 * The tweens hold references to things on the set, so they must not run once it is struck.
 */
#include "frontend/intro/intro_shots.h"

#include "core/audio/sound_fx_manager.h"
#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "engine/render/particles.h"
#include "frontend/helpers/staging.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

using enum core::ShipType;

constexpr core::ShipType Crew[] = {ShipTypeFighter, ShipTypeBomber, ShipTypeHarvester, ShipTypeScout};
const Vec3 Formation[] = {{0, 0, 1.2f}, {-1.1f, 0.5f, -0.3f}, {1.1f, -0.3f, -0.3f}, {0, 0.3f, -1.8f}};
constexpr float TableTop = 1.2f;

struct View {
  Vec3 Eye;
  Vec3 Target;
};

// Eye and target are mixed apart and the rotation follows from the two, so the camera stays on its
// subject as it travels. The lambda copies both views, which are gone when the tween runs.
Tween Dolly(const IntroSet& set, View from, View to, float seconds, Ease ease = Ease::InOutSine) {
  const auto place = [&camera = set.Camera.Object(), from, to](float t) {
    const Vec3 eye = Mix(from.Eye, to.Eye, t);
    camera.SetPosition(eye);
    camera.SetRotation(LookRotation(Mix(from.Target, to.Target, t) - eye));
  };
  place(0);
  return Progress(set.Camera, seconds, place, ease);
}

Tween Dolly(const IntroSet& set, View from, View to) { return Dolly(set, from, to, set.Seconds); }

void SetSky(const IntroSet& set, int number, Vec2 planetAt, float planetSize) {
  set.Sky.Number = number;
  set.Sky.PlanetAt = planetAt;
  set.Sky.PlanetSize = planetSize;
}

Tween Sound(const char* name) {
  // The pointer is kept, not the text, and is read when the tween gets there, so pass a string
  // literal.
  return Sequence().Call([name] { core::SoundFxManager::PlayClip(std::string("sounds/FX/") + name); });
}

GameObject& AddProp(GameObject& stage, std::string_view model, Vec3 position, float scale = 1, float heading = 180) {
  GameObject& prop = AddModel(stage, model, position, scale);
  prop.SetLocalRotation(Euler(0, heading, 0));
  return prop;
}

GameObject& AddCruisingShip(GameObject& stage, core::ShipType type, Vec3 position) {
  GameObject& ship = stage.AddChild("Ship", position);
  AddFlyingShip(AddHover(ship, 0.08f, 6.f + 4 * static_cast<int>(type)), type);
  return ship;
}

// Dust that streams past, against +z, so that ships seem to fly where they stand.
void AddSlipstream(GameObject& stage) {
  stage.AddChild("Slipstream", {0, 0, 9})
      .Add<ParticleSystem>(ParticleStyle{.Source = "fx/disc",
                                         .Rate = 70,
                                         .Life = {1.2f, 1.6f},
                                         .Speed = {12, 16},
                                         .Size = {0.04f, 0.08f},
                                         .EndScale = 1,
                                         .From = look::Ice,
                                         .Direction = -Forward,
                                         .Scatter = Vec3(0),
                                         .Area = {5, 5, 2}});
}

// The ring waits at scale 0 and the 26 sparks come from one Emit call when the tween starts, so a
// burst can be placed at the cut and go off later.
Tween Burst(GameObject& stage, Vec3 position, Color color) {
  auto& sparks = stage.AddChild("Burst", position)
                     .Add<ParticleSystem>(ParticleStyle{.Source = "fx/spark",
                                                        .Life = {0.5f, 0.9f},
                                                        .Speed = {2, 5},
                                                        .Size = {0.3f, 0.6f},
                                                        .From = color,
                                                        .To = look::Paper,
                                                        .Drag = 2});
  auto& ring = stage.AddChild("Ring", position).Add<Sprite>("fx/ring", Vec2(2.4f), color);
  ring.Object().SetScale(0);
  return Sequence()
      .Call([&sparks] { sparks.Emit(26); })
      .Then(ScaleTo(ring, 1.f, 0.45f))
      .With(FieldTo(ring, ring.Tint, color.Faded(0), 0.45f, Ease::InQuad));
}

Tween FreeFlight(const IntroSet& set) {
  SetSky(set, 1, {0.78f, 0.2f}, 520);
  AddSlipstream(set.Stage);
  Tween moves = Dolly(set, {{-4.5f, 3, 6}, {0, -0.4f, 0}}, {{3, 3.6f, 5.6f}, {0, -0.4f, 0}});
  for (int index = 0; index < 4; ++index) {
    // Ships start 14 units behind their places. The last arrives at 0.6 + 1.4 = 2 seconds, just as
    // the first begins its roll, and the last roll ends at 2.9 + 0.9 = 3.8, within the shot's 4.2.
    GameObject& ship = AddCruisingShip(set.Stage, Crew[index], Formation[index] - Forward * 14.f);
    moves.At(0.2f * index, MoveLocalTo(ship, Formation[index], 1.4f, Ease::OutCubic));
    moves.At(2 + 0.3f * index, RotateBy(ship, {0, 0, 360}, 0.9f, Ease::InOutQuad));
  }
  return moves.At(0.3f, Sound("Boost"));
}

Tween TheEmperorArrives(const IntroSet& set) {
  SetSky(set, 12, {0.2f, 0.16f}, 380);
  set.Camera.NoiseAmplitude = 0.35f;
  set.Camera.NoiseFrequency = 7;
  GameObject& flagship = AddProp(set.Stage, "flagship", {0, 0, 40});
  // He is a child of the flagship and rides in with it. His heading of 0 is relative to a ship
  // already turned by 180.
  AddProp(flagship, "pilot_emperor", {0, 2.4f, -0.4f}, 1.7f, 0);
  return Dolly(set, {{-5, 2, -15}, {0, 0.5f, 0}}, {{1.2f, 4.6f, -11}, {0, 1.1f, 0}})
      .With(MoveLocalTo(flagship, {}, 2.4f, Ease::OutCubic))
      .With(Sound("Transport"));
}

GameObject& AddThroneRoom(const IntroSet& set) {
  SetSky(set, 12, {0.75f, 0.16f}, 420);
  AddProp(set.Stage, "pedestal", {0, -0.4f, 0}, 3.2f);
  AddProp(set.Stage, "royal_table", {});
  return AddProp(set.Stage, "pilot_emperor", {0, TableTop, 0.25f}, 1.9f);
}

// Nudges it to the table's front edge, where it tips and falls.
Tween PushOff(GameObject& joystick, GameObject& emperor, float seconds) {
  // Read while the tween is built, so the joystick must stand at its starting place by now. Its x
  // also turns the emperor: at -1.2 his heading becomes 180 + 26.4 = 206.4 degrees.
  const Vec3 edge(joystick.LocalPosition().x, TableTop, -0.9f);
  return Sequence()
      .Then(MoveLocalTo(joystick, edge, seconds, Ease::InOutSine))
      .With(RotateTo(emperor, Euler(13, 180 - edge.x * 22, 0), seconds, Ease::InOutSine))
      .Then(MoveLocalTo(joystick, {edge.x, 0.2f, -1.5f}, 0.6f, Ease::OutBounce))
      .With(RotateBy(joystick, {80, edge.x * 60, 0}, 0.4f))
      .With(Sequence().Wait(0.2f).Then(Sound("Boxes")));
}

Tween OffTheTable(const IntroSet& set) {
  GameObject& emperor = AddThroneRoom(set);
  Tween moves = Dolly(set, {{-3.5f, 3.4f, -7}, {0, 1.1f, 0}}, {{1.6f, 2.8f, -6.2f}, {0, 1.1f, 0}});
  float start = 0.3f;
  for (const float x : {-1.2f, 1.2f, -0.6f}) {
    // A push takes 0.9 seconds and the fall 0.6, but pushes start 1.2 apart. The next one begins
    // during the fall, after the emperor's last turn has ended, so two turns do not pull at him
    // together. The third lands at 2.7 + 1.5 = 4.2 of 4.4 seconds.
    moves.At(start, PushOff(AddProp(set.Stage, "joystick", {x, TableTop, -0.4f}), emperor, 0.9f));
    start += 1.2f;
  }
  // Left standing for EyeContact, which puts a joystick at the same spot.
  AddProp(set.Stage, "joystick", {0.5f, TableTop, -0.4f});
  return moves;
}

Tween EyeContact(const IntroSet& set) {
  GameObject& emperor = AddThroneRoom(set);
  GameObject& joystick = AddProp(set.Stage, "joystick", {0.5f, TableTop, -0.4f});
  // The camera rushes in within 0.4 seconds. The slower push starts at 0.6, and the fall ends at
  // 0.6 + 1.8 + 0.6 = 3.
  return Dolly(set, {{0, 2.5f, -7}, {0, 1.8f, 0}}, {{0, 2.5f, -3.5f}, {0, 1.8f, 0}}, 0.4f, Ease::OutBack)
      .With(Sound("Whoosh"))
      .At(0.6f, PushOff(joystick, emperor, 1.8f));
}

Tween Conquest(const IntroSet& set) {
  SetSky(set, 8, {0.2f, 0.14f}, 460);
  Tween moves = Dolly(set, {{0, 5, -8}, {0, 0, 1}}, {{-1.5f, 6.5f, -8}, {0, 0, 1}});
  for (int index = 0; index < 4; ++index) {
    const Vec3 start = Formation[index] * 1.2f - Forward;
    GameObject& ship = AddCruisingShip(set.Stage, Crew[index], start);
    const float side = index % 2 ? -1 : 1;
    moves.At(0, RotateBy(ship, {200 * side, 420 * side, 300}, set.Seconds, Ease::Linear));
    moves.At(0, MoveLocalTo(ship, start + Vec3(3.4f * side, 0, -1), set.Seconds, Ease::InQuad));
  }
  GameObject& fleet = set.Stage.AddChild("Fleet", {0, 0, 11});
  const char* const ranks[] = {"enemy_war_moving", "enemy_simple_moving", "enemy_war_static", "enemy_simple_static"};
  for (int rank = 0; rank < 4; ++rank) {
    for (int file = 0; file <= rank; ++file) {
      // Rank r holds r + 1 ships centred on x 0, which makes a wedge. The 2.f matters: rank 3 runs
      // from -2.55 to 2.55, while whole-number division would put it off centre.
      AddProp(fleet, ranks[rank], {(file - rank / 2.f) * 1.7f, 0, rank * 1.7f}, 1.4f);
    }
  }
  AddProp(fleet, "flagship", {0, 0, 12});
  return moves.At(0, MoveLocalTo(fleet, {0, 0, -2}, set.Seconds, Ease::OutQuad));
}

// In the launch bay, behind a console whose joystick is gone.
GameObject& AddPidgeAtSolitaire(const IntroSet& set) {
  SetSky(set, 1, {0.72f, 0.14f}, 320);
  AddModel(set.Stage, "hangar");
  AddProp(set.Stage, "console", {});
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row <= column; ++row) {
      const Vec3 spot(-0.7f + 0.28f * column, 0.8f + 0.02f * row, 0.2f - 0.2f * row);
      AddModel(set.Stage, "playing_card", spot, 0.32f).Object().SetLocalRotation(Euler(90, 90.f * (row == 1) + 8, 0));
    }
  }
  GameObject& pidge = AddIdlePilot(set.Stage, ShipTypeFighter, {-0.1f, 0, 1}, 2);
  pidge.SetLocalRotation(Euler(0, 180, 0));
  return pidge;
}

Tween Solitaire(const IntroSet& set) {
  GameObject& pidge = AddPidgeAtSolitaire(set);
  Tween moves = Dolly(set, {{2, 3.6f, -8}, {0, 1.2f, 0}}, {{-0.8f, 2.6f, -4.2f}, {0, 0.9f, 0}});
  // He loses again, and the pack goes up in the air.
  constexpr float Tantrum = 2.6f;
  // The eight cards are there from the cut, below the laid-out ones, and fly up at 2.6. They come
  // down between x -2.1 and 2.1 after 1.8 seconds, just as the 4.4-second shot ends.
  for (int index = 0; index < 8; ++index) {
    GameObject& card = AddProp(set.Stage, "playing_card", {0, 0.5f, 0.2f}, 0.4f);
    const Vec3 landing(index * 0.6f - 2.1f, -0.3f, index % 2 ? -1.f : 0.6f);
    moves.At(Tantrum, JumpTo(card, landing, 2.2f + 0.3f * (index % 3), 1, 1.8f));
    moves.At(Tantrum, RotateBy(card, {200, 300.f + 60 * index, 260}, 1.8f, Ease::Linear));
  }
  return moves.At(Tantrum - 0.1f, JumpTo(pidge, pidge.Position(), 0.4f, 2, 0.6f).With(Sound("Wrong")));
}

Tween IntoTheHole(const IntroSet& set) {
  AddPidgeAtSolitaire(set);
  const Vec3 hole(0.45f, 0.8f, 0);
  GameObject& card = AddProp(set.Stage, "playing_card", hole + Up * 2.2f, 0.5f);
  // It sways as it falls, but its arrow points to the left all the way, as the next line tells.
  const auto flutter = [&card, hole](float t) {
    // Three half-swings that die away, as 1 - t shrinks the sine to 0. At t = 1/6 the swing is
    // 0.83 and the card 0.5 to the side; at t = 1 it is exactly over the hole, 0.3 above it, ready
    // for the drop at 2.6.
    const float swing = std::sin(t * 3 * Pi) * (1 - t);
    card.SetLocalPosition(hole + Vec3(0.6f * swing, Mix(2.2f, 0.3f, t), 0));
    card.SetLocalRotation(Euler(25 * swing, 30 * swing, 90 + 40 * swing));
  };
  flutter(0);
  return Dolly(set, {{0.4f, 2.2f, -3.8f}, {0.3f, 1.9f, 0}}, {{0.9f, 2, -2.4f}, {0.3f, 0.8f, 0}})
      .With(Progress(card, 2.5f, flutter, Ease::Linear))
      .At(2.6f, MoveLocalTo(card, hole - Up * 0.3f, 0.3f, Ease::InBack))
      .At(2.9f, Burst(set.Stage, hole + Up * 0.1f, look::Lime).With(Sound("cardExecute")));
}

void AddLane(GameObject& stage) {
  // The half-unit offset puts the lines between whole numbers, so that actors at whole x and z
  // stand in the middle of a cell. With Pairs set, the points go in two at a time, one pair for a
  // line.
  auto& grid = stage.AddChild("Grid", {0.5f, -0.3f, 0.5f}).Add<Line>(0.025f, look::Mist.Faded(0.4f));
  grid.Pairs = grid.Local = true;
  for (float x = -5; x <= 4; ++x) grid.Points.insert(grid.Points.end(), {{x, 0, -4}, {x, 0, 20}});
  for (float z = -4; z <= 20; ++z) grid.Points.insert(grid.Points.end(), {{-5, 0, z}, {4, 0, z}});
}

// A card pops up on the screen and draws its path; then the ship follows it.
Tween PlayCard(const IntroSet& set, GameObject& ship, Vec3 from, Vec3 to, float screenX) {
  auto& card = look::Showcase(set.Overlay, At(anchor::Top, {screenX, 70}, {230, 230}), "playing_card", 0.6f);
  card.Pitch = 0;
  card.Yaw = 180;
  card.Stage().Children().front()->SetLocalRotation(Euler(0, 0, Heading(to - from)));
  card.Object().SetScale(0);
  auto& path = set.Stage.AddChild("Path").Add<Line>(0.1f, look::Lime);
  const auto draw = [&path, from, to](float t) { path.Points = {from, Mix(from, to, t)}; };
  // Card and path take 0.3 seconds together and the ship then 0.45, so two cards for the same ship
  // need at least 0.75 between them.
  return Sound("cardTrow")
      .Then(ScaleTo(card, 1.f, 0.3f, Ease::OutBack))
      .With(Progress(path, 0.3f, draw))
      .Then(MoveLocalTo(ship, to, 0.45f, Ease::InOutQuad));
}

Tween TwoCellsLeft(const IntroSet& set) {
  SetSky(set, 2, {0.85f, 0.12f}, 300);
  AddLane(set.Stage);
  GameObject& ship = AddCruisingShip(set.Stage, ShipTypeFighter, Right);
  GameObject& rock = AddProp(set.Stage, "asteroid_1", {1, 0, 10}, 1.7f);
  // The rock covers 16 units in 3.4 seconds and reaches the ship's row, z 0, after about 2.1. The
  // ship leaves at 1.4 and is clear at 1.85, with the rock still about 1.3 away.
  return Dolly(set, {{0, 5.5f, -5}, {0, 0, 0.8f}}, {{-0.4f, 5, -4.4f}, {-0.3f, 0, 0.6f}})
      .With(MoveLocalTo(rock, {1, 0, -6}, set.Seconds, Ease::Linear))
      .With(RotateBy(rock, {-500, 90, 0}, set.Seconds, Ease::Linear))
      .At(1.1f, PlayCard(set, ship, Right, -Right, 0))
      .At(1.5f, Sound("Boost"));
}

Tween FirstCombo(const IntroSet& set) {
  SetSky(set, 2, {0.85f, 0.12f}, 300);
  AddLane(set.Stage);
  const Vec3 stops[] = {{-1, 0, 0}, {-1, 0, 2}, {1, 0, 4}, {-1, 0, 6}};
  GameObject& ship = AddCruisingShip(set.Stage, ShipTypeFighter, stops[0]);
  Tween moves = Dolly(set, {{-1, 5.5f, -4.5f}, {-0.4f, 0, 1.2f}}, {{0.6f, 5.5f, 0.4f}, {-0.3f, 0, 5.6f}});
  for (int leg = 0; leg < 3; ++leg) {
    GameObject& enemy = AddProp(set.Stage, leg == 1 ? "enemy_war_static" : "enemy_simple_moving", stops[leg + 1], 1.2f);
    // Legs start at 0.4, 1.5 and 2.6, so the 0.75 seconds of one card are over before the next.
    // The enemy bursts 0.6 into the leg, while the ship is on its last 0.15 seconds of flight.
    const float start = 0.4f + 1.1f * leg;
    moves.At(start, PlayCard(set, ship, stops[leg], stops[leg + 1], 190.f * (leg - 1)));
    moves.At(start + 0.6f,
             Burst(set.Stage, stops[leg + 1], look::Pink).With(ScaleTo(enemy, 0.f, 0.1f)).With(Sound("Explosion")));
  }
  return moves;
}

Tween TheResistance(const IntroSet& set) {
  SetSky(set, 1, {0.72f, 0.2f}, 340);
  AddModel(set.Stage, "hangar");
  AddModel(set.Stage, "pedestal", {}, 1.9f);
  Tween moves = Dolly(set, {{-2, 1.6f, -6}, {0, 1, 0}}, {{0.6f, 2.4f, -6.6f}, {0, 1.3f, 0}});
  const Vec3 spots[] = {{-0.45f, 0.23f, -0.9f}, {-1.25f, 0.23f, 0.2f}, {1.25f, 0.23f, 0.2f}, {0.5f, 0.23f, -0.7f}};
  for (int index = 0; index < 4; ++index) {
    const Vec3 spot = spots[index];
    // Pilots come in from 4 units further out on their own side: copysign takes the sign of x, so
    // -0.45 starts at -4.45 and 0.5 at 4.5.
    GameObject& pilot = AddIdlePilot(set.Stage, Crew[index], spot + Right * std::copysign(4.f, spot.x), 1.3f);
    pilot.SetLocalRotation(Euler(0, 180, 0));
    moves.At(0.3f * index, JumpTo(pilot, spot, 0.6f, 3, 0.9f));

    GameObject& card = AddProp(set.Stage, "playing_card", {0, 2.5f, 0.6f + 0.08f * index}, 0, 0);
    // Spread runs -1.5, -0.5, 0.5, 1.5. Its square bends the row into an arc: the outer cards rise
    // by 0.03 and the inner ones by 0.27, with tilts of 24, 8, -8 and -24 degrees.
    const float spread = index - 1.5f;
    const float dealt = 2 + 0.12f * index;
    const Vec3 fanned = card.LocalPosition() + Vec3(0.66f * spread, 0.3f - 0.12f * spread * spread, 0);
    moves.At(dealt, ScaleTo(card, 1.2f, 0.4f, Ease::OutBack)
                        .With(MoveLocalTo(card, fanned, 0.4f))
                        .With(RotateTo(card, Euler(0, 0, -16 * spread), 0.4f)));
  }
  return moves.At(2, Burst(set.Stage, {0, 2.6f, 0.4f}, look::Gold).With(Sound("Reward")));
}

Tween TakeOff(const IntroSet& set) {
  SetSky(set, 1, {0.2f, 0.5f}, 420);
  AddSlipstream(set.Stage);
  Tween moves = Dolly(set, {{3, 4, -5.5f}, {0, 0.2f, 0}}, {{0, 4.8f, -6.5f}, {0, 1, 0}});
  for (int index = 0; index < 4; ++index) {
    GameObject& ship = AddCruisingShip(set.Stage, Crew[index], Formation[index]);
    moves.At(3 + 0.2f * index, MoveLocalTo(ship, Formation[index] + Vec3(0, -10, 110), 1.4f, Ease::InCubic));
  }
  // Rays and logo share a group so that they grow as one. It waits at scale 0 until 1.2 seconds,
  // well before the ships leave at 3.
  auto& title = Group(set.Overlay, Centered({560, 370}, {0, -350}));
  look::Rays(title, Centered({900, 900}));
  look::Icon(title, Fill(), "logo");
  title.Object().SetScale(0);
  return moves.At(1.2f, ScaleTo(title, 1.f, 0.5f, Ease::OutBack).With(Sound("LevelUp"))).At(3.2f, Sound("Boost"));
}

}  // namespace

// The size comes from SubtitleCount. A surplus row will not compile, but a missing one leaves a
// null Stage, so add or drop a shot together with its subtitle. Times written out inside a shot
// have to fit its length here.
const std::array<IntroShot, IntroAnimationScript::SubtitleCount> IntroShots{{
    {4.2f, FreeFlight},
    {3.6f, TheEmperorArrives},
    {4.4f, OffTheTable},
    {3.3f, EyeContact},
    {4.6f, Conquest},
    {4.4f, Solitaire},
    {3.8f, IntoTheHole},
    {3.4f, TwoCellsLeft},
    {4.0f, FirstCombo},
    {4.0f, TheResistance},
    {4.8f, TakeOff},
}};

}  // namespace frontend
