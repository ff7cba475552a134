/*
 * Gives the running game one hub, installed by Awake and kept across scenes, and drives
 * saved-record loading and background trips from it. Loading, resetting and cloud comparison
 * finish in callbacks, so control returns to the caller before their results are there. Going to
 * the background stamps _dateTimePauseStart, and the return path measures the time away from that
 * stamp. On return, either a newer cloud record leads through Reset to a fresh load, or the time
 * away decides whether to go home. Objects of a scene are looked up by tag rather than held, since
 * they change with the scene.
 */
#include "core/hub/game_manager.h"

#include "action/overlays/give_up_script.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_controller.h"
#include "action/weapons/weapon_controller.h"
#include "core/audio/haptic_controller.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/progress/energy_controller.h"
#include "core/progress/player_status.h"
#include "core/save/save_controller.h"
#include "engine/base/log.h"
#include "frontend/story/mission_object.h"
#include "online/analytics/analytics_controller.h"

namespace core {
namespace {

// Looking for a controller with motors opens the joystick subsystem, which the first frame can do without.
engine::Routine ProbeHapticsAfterTheFirstFrame() {
  co_await engine::NextFrame;
  HapticController::InitializeHapticSupport();
}

}  // namespace

void GameManager::Awake() {
  if (Instance) {
    // Returning here keeps the copy from replacing Instance and from starting a second load.
    engine::Destroy(Object());
    return;
  }
  Instance = this;
  Object().KeepAcrossScenes();
  LoadSaveGame();
}

void GameManager::Start() {
  online::AnalyticsController::AppLaunchFirebase();
  StartRoutine(ProbeHapticsAfterTheFirstFrame());
}

void GameManager::OnDestroy() {
  // A duplicate destroyed by Awake also ends up here, and without the test it would clear the
  // pointer to the live hub.
  if (Instance == this) Instance = nullptr;
}

void GameManager::LoadSaveGame() {
  SaveController->Init([this](bool success, std::shared_ptr<Progress> progress) {
    if (success) {
      PlayerStatus->LoadPersistedProgress(std::move(progress));
      return;
    }
    // A local load always succeeds.
    SaveController->SetCurrentSaveType(SaveType::Local);
    // This second attempt runs with the save type already switched to Local, which is what ends
    // the recursion.
    LoadSaveGame();
  });
}

void GameManager::Reset(std::function<void()> done) {
  // The screen that the player was leaving for would find no record and no mission.
  TransitionsController->DropClosingCallback();
  // The record and mission are dropped in the intro's callback, not before the call, so the scene
  // being left does not lose them early. `done` comes last and can therefore start a new load.
  SceneController->LoadIntro([this, done = std::move(done)] {
    PlayerStatus->ResetApp();
    SceneController->DestroyCurrentMissionObject();
    if (done) done();
  });
}

engine::Ref<action::PlayerController> GameManager::PlayerController() const {
  return engine::FindWithTag<action::PlayerController>(Constants::TAG_PLAYER_CONTAINER);
}

engine::Ref<action::WeaponController> GameManager::WeaponController() const {
  return engine::FindWithTag<action::WeaponController>(Constants::TAG_PLAYER_CONTAINER);
}

engine::Ref<action::StageController> GameManager::StageController() const {
  return engine::FindWithTag<action::StageController>(Constants::TAG_STAGE_CONTAINER);
}

engine::Ref<action::CanvasCardsController> GameManager::CanvasCardsController() const {
  return engine::FindWithTag<action::CanvasCardsController>(Constants::TAG_CANVAS_CARDS);
}

frontend::Mission* GameManager::CurrentMission() const {
  auto* object = engine::FindWithTag<frontend::MissionObject>(Constants::TAG_MISSION_OBJECT);
  // The pointer leads into the mission object, so it is good only while that object exists.
  return object ? &object->Mission : nullptr;
}

bool GameManager::IsRunOnScreen() const { return engine::FindWithTag(Constants::TAG_CANVAS_CARDS) != nullptr; }

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    ExitApplication();
  } else {
    EnterApplication();
  }
}

void GameManager::ExitApplication() {
  // Stamped ahead of the early return below, because the time away matters on screens without a
  // run too.
  _dateTimePauseStart = engine::Time::UtcNow();
  action::GiveUpScript::CancelGiveUp = true;

  // A run that is being left is not paused: its pause screen would open over the next scene.
  if (!EnableTimeAutoPause || !IsRunOnScreen() || SceneController->IsLeavingScene()) return;
  TimeController->StopTime(true);
  SceneController->LoadGamePaused();
}

void GameManager::EnterApplication() {
  EnergyController->RecalculateEnergyAllShips();
  // Without an earlier pause there is no time away to measure, and GoHomeAfterLongPause
  // dereferences the stamp.
  if (!_dateTimePauseStart) return;
  if (!PlayerStatus->currentProgress() || SaveController->CurrentSaveType() == SaveType::Local) {
    GoHomeAfterLongPause();
    return;
  }

  // The player may have gone on playing on another device.
  SaveController->LoadCloud([this](bool success, const std::shared_ptr<Progress>& cloud) {
    const Progress* loaded = PlayerStatus->currentProgress();
    // Only a strictly newer cloud record replaces the loaded one; equal stamps keep it. The record
    // is fetched again inside the callback because it may have gone since the request.
    if (!success || !cloud || !loaded || cloud->LastUpdatedOn <= loaded->LastUpdatedOn) {
      GoHomeAfterLongPause();
      return;
    }
    engine::Log("[Save] cloud save is newer, reloading...");
    Reset([this] { LoadSaveGame(); });
  });
}

// These screens show the day's arcade level and standings, which may be out of date by now.
void GameManager::GoHomeAfterLongPause() {
  const bool goesStale = SceneController->IsCurrent(SceneId::NewHome) ||
                         SceneController->IsCurrent(SceneId::ArcadeBegin) ||
                         SceneController->CurrentGameMode() == GameMode::ArcadeMode;
  const double secondsAway = engine::ToSeconds(engine::Time::UtcNow() - *_dateTimePauseStart);
  // Time away equal to the limit still counts as short.
  if (!goesStale || secondsAway <= Constants::PAUSE_TIME_RELOAD_GAME) return;
  // ExitApplication may have stopped time for the pause screen, and home must not open with it
  // stopped.
  TimeController->ResumeTime();
  SceneController->LoadHome();
}

}  // namespace core
