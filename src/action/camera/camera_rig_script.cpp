/*
 * Frames the run and builds the rig that does it. In LateUpdate the focus is placed from the ship
 * and the end of the preview path, then the standby camera's angle, offset and field of view are
 * worked out afresh from the screen's shape. Drags change only the free-look camera's offset. That
 * camera outranks the standby one while it is enabled, and the ship's animator switches it through
 * the State parameter. BuildCameraRig must run before Find, which looks the rig up by its tag.
 */
#include "action/camera/camera_rig_script.h"

#include "action/pad/card_canvas_view.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_geometry.h"
#include "core/audio/camera_rig_shaker.h"
#include "core/tuning/constants.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

constexpr float ShipAboveBottom = PadHeight + 105;  // Interface units: the row behind the ship shows too.
constexpr float TallAspect = 0.9f * Screen::ReferenceWidth / Screen::ReferenceHeight;
constexpr float TopEdgeDip = 22;  // Degrees below the horizon, which decides how far ahead one sees.
constexpr float HalfWidthAtShip = SideBoundaryX + 0.3f;
constexpr float NearestDepth = 12.6f;
constexpr float SidewaysFollow = 0.06f;
constexpr float PathLookAhead = 11;  // The view moves on once the preview path ends farther ahead than this.
const Vec3 StandbyDamping{0.6f, 0.3f, 0.5f};

const Vec3 FreeLookOffset{0, 8, -7};
constexpr float FreeLookDegreesPerUnit = 0.25f;
constexpr float LowestFreeLook = 15;
constexpr float HighestFreeLook = 85;

// The stage is laid 20 cells ahead, and must have faded out by then.
constexpr float FadeStart = 24;
constexpr float FadeEnd = 30;

}  // namespace

CameraRigScript& CameraRigScript::Find() { return *FindWithTag<CameraRigScript>(Constants::TAG_CAMERA_RIG); }

void CameraRigScript::LateUpdate() {
  const Vec3 ship = Ship->CurrentPlayerPosition();
  const float pathAhead = Ship->ViewFollow->Position().z - ship.z;
  // Zero while the path ends 0 to 11 ahead of the ship. A path ending 15 ahead moves the focus on
  // by 4, and one ending 2 behind pulls it back by 2.
  const float shift = pathAhead - std::clamp(pathAhead, 0.f, PathLookAhead);
  StandbyCamera->Follow->SetPosition({ship.x * SidewaysFollow, 0, ship.z + shift});
  FrameLane();
}

void CameraRigScript::FrameLane() {
  const Vec2 screen = Ship->PlayerCamera->Frame().Size();
  const float aspect = screen.x / screen.y;
  const auto fieldOfView = static_cast<float>(aspect < TallAspect ? Constants::CAMERA_FOV_GAME_LOOP_STANDBY_IPHONE_X
                                                                  : Constants::CAMERA_FOV_GAME_LOOP_STANDBY_NORMAL);
  const float halfHeight = std::tan(glm::radians(fieldOfView / 2));
  // At this depth the view is depth * halfHeight * aspect wide to each side, which must cover the
  // lane. A narrower screen therefore moves the camera back, while a wide one stops at
  // NearestDepth.
  const float depth = std::max(HalfWidthAtShip / (halfHeight * aspect), NearestDepth);
  // Runs from -1 at the bottom edge to 1 at the top: a point 500 units up a screen of 2000 gives
  // -0.5.
  const float aboveCentre = 2 * (ShipAboveBottom + Screen::SafeArea().Max.y) / screen.y - 1;
  // The upper edge of the view lies half the field of view above its centre, so this holds that
  // edge at TopEdgeDip.
  const Quat pitch = Euler(TopEdgeDip + fieldOfView / 2, 0, 0);

  StandbyCamera->FieldOfView = FreeLookCamera->FieldOfView = fieldOfView;
  StandbyCamera->Object().SetRotation(pitch);
  // The bracket points from the camera to where the focus should appear. Backing off along it puts
  // the focus at that height on the screen.
  StandbyCamera->FollowOffset = pitch * Vec3(0, aboveCentre * halfHeight, 1) * -depth;
}

void CameraRigScript::TurnFreeLookCamera(Vec2 drag) {
  const Vec3 view = -FreeLookCamera->FollowOffset;
  const float distance = glm::length(view);
  const float pitch = glm::degrees(std::asin(-view.y / distance)) + drag.y * FreeLookDegreesPerUnit;
  const float yaw = Heading(view) + drag.x * FreeLookDegreesPerUnit;
  // The distance is kept, so a drag only turns the view. The upper limit stays short of straight
  // down, where no heading could be read back on the next drag. The reset offset looks down at
  // about 49 degrees.
  FreeLookCamera->FollowOffset =
      Euler(std::clamp(pitch, LowestFreeLook, HighestFreeLook), yaw, 0) * Forward * -distance;
}

void CameraRigScript::ResetFreeLookCameraTransform() { FreeLookCamera->FollowOffset = FreeLookOffset; }

void BuildCameraRig(Scene& scene, PlayerController& ship) {
  GameObject& root = scene.Add("CameraRig");
  root.SetTag(Constants::TAG_CAMERA_RIG);
  auto& rig = root.Add<CameraRigScript>();
  rig.Ship = ship;

  auto& standby = root.AddChild("StandbyCamera").Add<VirtualCamera>();
  standby.Object().SetTag(Constants::TAG_GAME_LOOP_STANDBY_CM);
  standby.Follow = root.AddChild("Focus");
  standby.Damping = StandbyDamping;
  rig.StandbyCamera = standby;

  auto& freeLook = root.AddChild("FreeLookCamera").Add<VirtualCamera>();
  freeLook.Priority = standby.Priority + 1;
  freeLook.Follow = freeLook.LookAt = ship.Object();
  freeLook.SetEnabled(false);
  rig.FreeLookCamera = freeLook;
  // Writes through FreeLookCamera, so that must be set first.
  rig.ResetFreeLookCameraTransform();

  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.KeepsToColumn = true;
  camera.FadeStart = FadeStart;
  camera.FadeEnd = FadeEnd;
  ship.PlayerCamera = camera;
  ship.Object().Add<core::CameraRigShaker>().Camera = standby;

  auto& animator = ship.Object().Add<Animator>();
  for (const int state : {CameraRigScript::StandbyState, CameraRigScript::FreeLookState}) {
    const bool looking = state == CameraRigScript::FreeLookState;
    const char* name = looking ? "FreeLook" : "Standby";
    animator.AddState(name, [&freeLook, looking] {
      return Sequence().Call([&freeLook, looking] { freeLook.SetEnabled(looking); }).RealTime();
    });
    animator.When("State", state, name);
  }
  ship.PlayerAnimator = animator;
}

}  // namespace action
