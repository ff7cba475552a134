// The two views of a run. The standby camera holds the ship just above the card pad with the whole lane in sight, on
// any shape of screen. The free-look camera takes over while the player drags the view.
#pragma once

#include "engine/render/camera.h"

namespace action {

class PlayerController;

class CameraRigScript : public engine::Component {
 public:
  // Values of the ship animator's parameter "State".
  static constexpr int StandbyState = 0;
  static constexpr int FreeLookState = 2;

  static CameraRigScript& Find();
  // While it is stopped the view stays where it is.
  static void StopStandbyCamera() { Find().StandbyCamera->SetEnabled(false); }
  static void ResumeStandbyCamera() { Find().StandbyCamera->SetEnabled(true); }

  // Swings the free-look camera round the ship by a drag of that many interface units.
  void TurnFreeLookCamera(engine::Vec2 drag);
  void ResetFreeLookCameraTransform();

  engine::Ref<PlayerController> Ship;
  engine::Ref<engine::VirtualCamera> FreeLookCamera;
  engine::Ref<engine::VirtualCamera> StandbyCamera;

 private:
  void Start() override { LateUpdate(); }
  void LateUpdate() override;

  void FrameLane();
};

// Adds the rig and the camera itself to the scene, and gives the ship its camera, its animator and its shaker.
void BuildCameraRig(engine::Scene& scene, PlayerController& ship);

}  // namespace action
