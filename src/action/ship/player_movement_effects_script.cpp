/*
 * Shows the ship's motion in two separate ways. The combo calls TiltShip before each move and
 * UnTiltShip after a special card and at its end, and these turn only ObjectToRotate, not the
 * object that moves. LateUpdate needs no such calls: it compares positions from frame to frame and
 * sets the trail and the engine flames by them.
 */
#include "action/ship/player_movement_effects_script.h"

#include <map>

#include "action/effects/effect_templates.h"
#include "action/effects/engine_flames.h"
#include "action/effects/trail.h"
#include "core/audio/sound_fx_manager.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;

namespace {

constexpr float BoostSeconds = 2;
constexpr float MovingThrust = 2.4f;
constexpr float ThrustResponse = 14;

struct Lean {
  float Pitch;  // This and the roll are shares of the tilt.
  float Roll;
  float Heading;
};

using enum core::CardDeckPadType;
// At the default tilt of 28, a card to the left rolls the hull by 28 degrees and a card up pitches
// it by 28. The heading, in degrees, turns only the burst behind the ship, which is why a diagonal
// shares its roll with the sideways card but not its heading.
const std::map<core::CardDeckPadType, Lean> Leans = {
    {horizontalLeftDeck, {0, 1, -90}}, {horizontalRightDeck, {0, -1, 90}}, {verticalUpDeck, {1, 0, 0}},
    {verticalDownDeck, {-1, 0, 180}},  {diagonalLeftDeck, {0, 1, -45}},    {diagonalRightDeck, {0, -1, 45}},
};

}  // namespace

void PlayerMovementEffectsScript::Start() {
  _lastPosition = Object().Position();
  // The flames come with the hull, which PlayerController::Start makes, so that Start has to run
  // before this one.
  _flames = ObjectToRotate->GetInChildren<EngineFlames>();
}

void PlayerMovementEffectsScript::TiltShip(core::CardDeckPadType pad) {
  // A card of no movement pad leaves the ship level.
  const auto found = Leans.find(pad);
  const Lean lean = found == Leans.end() ? Lean{0, 0, 0} : found->second;
  // A levelling still under way would turn the hull back out of the new tilt.
  _levelling.Kill();
  ObjectToRotate->SetLocalRotation(Euler(lean.Pitch * Tilt, 0, lean.Roll * Tilt));
  SpawnEffect(BoostEffect, Object(), BoostSeconds).SetRotation(Euler(0, lean.Heading, 0));
  core::SoundFxManager::PlayClip("sounds/FX/Boost");
}

void PlayerMovementEffectsScript::UnTiltShip() {
  _levelling.Kill();
  _levelling = Play(RotateTo(*ObjectToRotate, Euler(0, 0, 0), Time).RealTime());
}

void PlayerMovementEffectsScript::LateUpdate() {
  const bool moved = std::exchange(_lastPosition, Object().Position()) != Object().Position();
  // A hidden hull has no active flames, so a lost ship flies to its spawn point without a trail.
  Trail->Emitting = moved && !_forceStopTrail && _flames->IsActiveAndEnabled();
  // At 1/60 of a second this is about 21%, so the thrust rises from 1 to about 1.3 in the first
  // frame of a move.
  const float response = 1 - std::exp(-ThrustResponse * engine::Time::Delta(Clock::Real));
  _flames->Thrust = Mix(_flames->Thrust, moved ? MovingThrust : 1, response);
}

}  // namespace action
