/*
 * Builds the gate across the lane and plays what happens on passing it. ReloadGateLoader puts the
 * component, a trigger, two posts and a sketch on the marker's object. Pass plays a sound, spawns
 * a short flash and asks the card pad to reload the deck; it keeps no state, so another call does
 * the same again.
 */
#include "action/stage/reload_gate.h"

#include "action/collisions/hit_controller.h"
#include "action/effects/effect_templates.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/stage/stage_geometry.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"

namespace action {

using namespace engine;

namespace {

constexpr float FlashSeconds = 0.5f;
const Vec3 Post = Right * SideBoundaryX;

void GateFlash(GameObject& object) {
  AddSketch(object, FlashSeconds, [](const Pen& pen) {
    pen.Decal(Fx().Solid, {}, {2 * SideBoundaryX, 1 + pen.Out()}, palette::Teal.Faded(0.7f * pen.Left()));
  });
}

void DrawGate(const Pen& pen) {
  // Static, so the picture is set up at the first draw and reused by later ones.
  static const Picture sign = "glyphs/restart";
  pen.Decal(Fx().Solid, {}, {2 * SideBoundaryX, 1}, palette::Teal.Faded(0.14f + 0.08f * Pen::Pulse(0.7f)));
  // One pass serves two things: side -1 draws the edge at z = -0.5 and the glow on the left post.
  for (const float side : {-1.f, 1.f}) {
    const Vec3 edge = Forward * (0.5f * side);
    pen.Stroke(edge - Post, edge + Post, 0.05f, palette::Teal);
    pen.Billboard(Fx().Glow, Post * side + Up * 0.86f, 1.4f, palette::Teal);
  }
  for (const float x : {-3.f, -1.f, 1.f, 3.f}) {
    pen.Decal(sign, Right * x, Vec2(0.7f), palette::Teal, Blend::Normal, pen.Age * -60);
  }
}

}  // namespace

void ReloadGate::Pass() {
  core::SoundFxManager::PlayClip("sounds/FX/Reload");
  SpawnEffect(GateFlash, Object(), FlashSeconds);
  core::Hub().CanvasCardsController()->DeckReloadAction();
}

void ReloadGateLoader(GameObject& object, const MarkerRecord&) {
  object.Add<ReloadGate>();
  AddTrigger(object, core::Constants::TAG_DECK_RELOAD_COLLIDER, IgnoreRaycastLayer, {TriggerWidth, TriggerDepth});
  for (const float side : {-1.f, 1.f}) AddModel(object, "reload_gate_post", Post * side);
  // The same order as the boundary lines; the lane grid uses -3.
  AddSketch(object, DrawGate).Order = -2;
}

}  // namespace action
