// How the ship shows that it moves: it leans into each card's direction with a burst of speed, and leaves a trail.
#pragma once

#include "core/cards/card_type.h"
#include "engine/scene/game_object.h"

namespace action {

class EngineFlames;
class Trail;

class PlayerMovementEffectsScript : public engine::Component {
 public:
  void TiltShip(core::CardDeckPadType pad);
  // On real time, so the ship is level at once in bullet time too.
  void UnTiltShip();
  // For good.
  void StopTrail() { _forceStopTrail = true; }

  engine::Ref<engine::GameObject> ObjectToRotate;
  engine::Ref<action::Trail> Trail;
  float Tilt = 28;
  float Time = 0.1f;

 private:
  void Start() override;
  void LateUpdate() override;

  engine::Ref<EngineFlames> _flames;
  engine::TweenHandle _levelling;
  engine::Vec3 _lastPosition{};
  bool _forceStopTrail = false;
};

}  // namespace action
