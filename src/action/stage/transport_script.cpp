/*
 * Builds the transport and its two flights. TransportPrefab puts the trigger and the approach
 * chevrons on the object itself and hangs a hidden model, Body, below it. The animator states
 * start Arrival and Departure, which move only Body, so the trigger stays where it is. Each flight
 * ends with a call to the stage controller. Arrival has to come first, since it is what makes Body
 * active.
 */
#include "action/stage/transport_script.h"

#include "action/collisions/hit_controller.h"
#include "action/effects/engine_flames.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"
#include "action/stage/stage_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/scene/animator.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

constexpr float BodyScale = 1.4f;
constexpr float ArrivalSeconds = 1.3f;
constexpr float DepartureSeconds = 1.3f;
// Parked so that the ship is inside the bay when it touches the collider.
const Vec3 Parked{0, 0.15f, 0.6f};
// Both are in the object's own space, like Parked: in from the right, above and behind, then out
// straight ahead.
const Vec3 ComesFrom{11, 4, -14};
const Vec3 LeavesTo{0, 2, 26};

// Chevrons that run towards the bay.
void DrawApproach(const Pen& pen) {
  for (float step = 0; step < 3; ++step) {
    // Runs from 0 to 1 as a chevron moves from z -4.8 to -1.6. Step 1 at half a second gives 0.5,
    // so z -3.2 and the full width of 0.14. The width is zero at both ends, which hides the jump
    // when the fraction wraps.
    const float along = (step + glm::fract(pen.Age)) / 3;
    const Vec3 tip = Forward * (3.2f * along - 4.8f);
    for (const float side : {-0.55f, 0.55f}) {
      pen.Stroke(tip + Vec3(side, 0, -0.45f), tip, 0.14f * std::sin(along * Pi), palette::Lime);
    }
  }
}

}  // namespace

Tween TransportScript::Arrival() {
  core::SoundFxManager::PlayClip("sounds/FX/Transport");
  Body->SetActive(true);
  // The levelling turn lasts as long as the move it accompanies, so the model is upright when the
  // stage hears that it is ready.
  return MoveLocalTo(*Body, Parked, ArrivalSeconds, Ease::OutCubic)
      .At(0, RotateTo(*Body, Euler(0, 0, 0), ArrivalSeconds, Ease::InOutQuad))
      .Call([] { core::Hub().StageController()->TransportReady(); });
}

Tween TransportScript::Departure() {
  core::SoundFxManager::PlayClip("sounds/FX/Transport");
  auto& flames = *Body->Get<EngineFlames>();
  return MoveLocalTo(*Body, LeavesTo, DepartureSeconds, Ease::InCubic)
      .At(0, FieldTo(flames, flames.Thrust, 3.f, DepartureSeconds))
      .Call([] { core::Hub().StageController()->TransportOutOfScreen(); });
}

void TransportPrefab(GameObject& object) {
  object.SetTag(Constants::TAG_STAGE_TRANSPORT_SHIP);
  AddTrigger(object, Constants::TAG_TRANSPORT_SHIP_COLLIDER, IgnoreRaycastLayer, Vec2(0.3f));
  AddSketch(object, DrawApproach);

  auto& transport = object.Add<TransportScript>();
  transport.Body = AddModel(object, "transport", ComesFrom, BodyScale);
  transport.Body->SetLocalRotation(Euler(0, -30, 30));
  transport.Body->Add<EngineFlames>(std::vector<Vec3>{{-1.3f, 0, -1.17f}, {1.3f, 0, -1.17f}}, palette::Cyan, 2);
  transport.Body->SetActive(false);

  auto& animator = object.Add<Animator>();
  // The states hold the component by reference, so it must live as long as the animator; both
  // belong to this object.
  animator.AddState(Constants::ANIM_CHUNK_SHIP_ARRIVAL, [&transport] { return transport.Arrival(); });
  animator.AddState(Constants::ANIM_CHUNK_SHIP_GOES_BY, [&transport] { return transport.Departure(); });
}

}  // namespace action
