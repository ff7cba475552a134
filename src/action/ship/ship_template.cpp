/*
 * Builds the ship on a bare object and hands its parts to the PlayerController. The motions are
 * kept on separate levels so that they add up without disturbing each other: the root travels,
 * `hover` below it bobs and carries the scale, and HullHolder below that tilts. The Draw functions
 * are given to sketches, which call on them to paint the ring, the shield and the gold aura.
 */
#include "action/ship/ship_template.h"

#include "action/collisions/hit_controller.h"
#include "action/collisions/triggers.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"
#include "action/effects/trail.h"
#include "action/ship/player_controller.h"
#include "action/ship/player_movement_effects_script.h"
#include "action/stage/scenery.h"
#include "action/stage/stage_geometry.h"
#include "action/weapons/weapon_controller.h"
#include "core/tuning/constants.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;

namespace {

constexpr float HullScale = 1.2f;
const Vec3 HullPlace{0, 0.22f, 0};

// For parts that start switched off; the shield and the aura are switched on by ShowFor.
GameObject& AddHidden(GameObject& parent) {
  GameObject& object = parent.AddChild("");
  object.SetActive(false);
  return object;
}

void DrawPedestal(const Pen& pen) { pen.Circle({}, 0.68f, 0.045f, Mix(palette::Blue, palette::Ice, 0.55f)); }

void DrawShield(const Pen& pen) {
  const float size = 2.1f + 0.08f * Pen::Pulse(2);
  pen.Billboard(Fx().Shock, HullPlace, size, palette::Cyan);
  pen.Billboard(Fx().Disc, HullPlace, size * 0.93f, palette::Blue.Faded(0.2f));
}

void DrawGoldAura(const Pen& pen) {
  static const Picture coin = "icons/gold";
  // Real time keeps the turning even in bullet time. At 170 degrees a second, a full turn takes
  // about 2.1 seconds.
  const float turn = static_cast<float>(Time::Now(Clock::Real)) * 170;
  pen.Decal(Fx().Glow, {}, Vec2(3), palette::Gold.Faded(0.6f));
  for (const float place : {0.f, 90.f, 180.f, 270.f}) {
    // Each arc covers the 50 degrees that lead up to its coin and leaves a gap of 40: at turn 0,
    // the second runs from 40 to 90, with its coin at 90.
    pen.Arc(HullPlace, 1, 0.05f, palette::Gold, turn + place - 50, turn + place);
    pen.Billboard(coin, HullPlace + Towards(turn + place), 0.42f, White, Blend::Normal);
  }
}

}  // namespace

PlayerController& BuildShip(GameObject& object) {
  object.SetTag(core::Constants::TAG_PLAYER_CONTAINER);
  auto& ship = object.Add<PlayerController>();
  object.Add<WeaponController>();

  ship.PlayerCollider = AddHitBox(object, "", IgnoreRaycastLayer, ShipFootprint);
  ship.PlayerCollider->Add<ComboMultiplierCarrierScript>();
  ship.PlayerCollider->Add<PlayerCollider>();

  ship.PlayerVisibleObject = object.AddChild("");
  GameObject& hover = ship.PlayerVisibleObject->AddChild("", HullPlace);
  hover.SetScale(HullScale);
  ship.HullHolder = hover.AddChild("");
  // On real time, so the ship goes on hovering while the game clock is stopped.
  ship.Play(MoveLocalTo(hover, HullPlace + Up * 0.08f, 1.1f, Ease::InOutSine).Yoyo().RealTime());

  auto& movement = object.Add<PlayerMovementEffectsScript>();
  movement.ObjectToRotate = ship.HullHolder;
  // The trail hangs on the root, so neither the bobbing nor the tilt of the hull shakes it.
  movement.Trail = object.AddChild("", Up * 0.1f).Add<Trail>(0.42f, 0.4f, palette::Ice, palette::Blue, Clock::Real);

  ship.ViewFollow = object.AddChild("");
  ship.Peana = AddSketch(object.AddChild(""), DrawPedestal);
  ship.shieldObject = AddSketch(AddHidden(object), DrawShield);
  ship.goldMultiplierObject = AddSketch(AddHidden(object), DrawGoldAura);
  ship.WallAlert = AddHidden(object);
  AddWallAlertScenery(*ship.WallAlert);
  return ship;
}

}  // namespace action
