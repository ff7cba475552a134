/*
 * Switches the ship's animator to free look and hides the cards while the area is held, passes
 * drags on to the camera rig, and undoes it all on release.
 */
#include "action/camera/free_look_script.h"

#include "action/camera/camera_rig_script.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/ship/player_controller.h"
#include "core/hub/game.h"
#include "engine/scene/animator.h"

namespace action {

using core::Hub;

namespace {

constexpr float ResetDelay = 2;

}  // namespace

void FreeLookScript::OnPointerDown(const engine::PointerEvent&) {
  // The reset of the last look must not snatch the camera away from this one.
  CancelInvoke();
  Dragging = true;
  Hub().PlayerController()->PlayerAnimator->SetInteger("State", CameraRigScript::FreeLookState);
  Hub().CanvasCardsController()->HideCards();
}

void FreeLookScript::OnPointerUp(const engine::PointerEvent&) {
  Dragging = false;
  Hub().PlayerController()->PlayerAnimator->SetInteger("State", CameraRigScript::StandbyState);
  Hub().CanvasCardsController()->ShowCards();
  // The offset is reset only after the delay, so that the standby view has taken over by then and
  // a new touch can still cancel it.
  Invoke(ResetDelay, [this] { ResetCamera(); });
}

void FreeLookScript::OnDrag(const engine::PointerEvent& event) {
  CameraRigScript::Find().TurnFreeLookCamera(event.Delta);
}

void FreeLookScript::ResetCamera() { CameraRigScript::Find().ResetFreeLookCameraTransform(); }

}  // namespace action
