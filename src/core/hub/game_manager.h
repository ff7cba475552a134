// The hub: the one object that outlives every scene and carries the game's long-lived controllers.
//
// It starts the loading of the saved record, reacts to the trips to the background, and finds the objects of a
// mission. The hub's template (app/hub_template.cpp) adds the controllers and fills the fields below, so this header
// needs none of theirs. Everyday code goes through the shortcuts of "core/hub/game.h".
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace action {
class CanvasCardsController;
class PlayerController;
class ShipHullsController;
class StageController;
class WeaponController;
}  // namespace action

namespace frontend {
class ChapterController;
class Mission;
}  // namespace frontend

namespace online {
class AppleSignInController;
class FacebookController;
class MonetizationController;
class NotificationsController;
class PlayFabController;
}  // namespace online

namespace core {

class CardsController;
class EnergyController;
class MixerController;
class MusicController;
class PlayerStatus;
class SaveController;
class SceneController;
class TimeController;
class TransitionsController;

class GameManager : public engine::Component {
 public:
  // The live hub, or null before the first one wakes. A second copy destroys itself.
  static inline GameManager* Instance = nullptr;

  // Whether going to the background during a mission opens the pause screen. Off while the game is already stopped.
  bool EnableTimeAutoPause = false;

  core::PlayerStatus* PlayerStatus = nullptr;
  core::TimeController* TimeController = nullptr;
  core::SceneController* SceneController = nullptr;
  core::CardsController* CardsController = nullptr;
  frontend::ChapterController* ChapterController = nullptr;
  core::TransitionsController* TransitionsController = nullptr;
  core::MusicController* MusicController = nullptr;
  action::ShipHullsController* ShipHullsController = nullptr;
  online::MonetizationController* MonetizationController = nullptr;
  online::NotificationsController* NotificationsController = nullptr;
  core::EnergyController* EnergyController = nullptr;
  online::PlayFabController* PlayFabController = nullptr;
  online::FacebookController* FacebookController = nullptr;
  online::AppleSignInController* AppleSignInController = nullptr;
  core::MixerController* MixerController = nullptr;
  core::SaveController* SaveController = nullptr;

  // Reads the saved record, from the local file if the cloud fails, and hands it to PlayerStatus exactly once.
  void LoadSaveGame();

  // Goes back to the intro and forgets the loaded record and the chosen mission; then calls `done`.
  void Reset(std::function<void()> done = {});

  // Searched by tag on every call. Null outside a mission, where using one is logged as a bug instead of crashing; do
  // not keep the answer beyond the frame.
  engine::Ref<action::PlayerController> PlayerController() const;
  engine::Ref<action::WeaponController> WeaponController() const;
  engine::Ref<action::StageController> StageController() const;
  engine::Ref<action::CanvasCardsController> CanvasCardsController() const;

  // The story mission being briefed, flown or settled; null when none is chosen.
  frontend::Mission* CurrentMission() const;

  // Whether the scene is a run of any mode, which its card pad tells.
  bool IsRunOnScreen() const;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ExitApplication();
  void EnterApplication();
  void GoHomeAfterLongPause();

  std::optional<engine::DateTime> _dateTimePauseStart;
};

}  // namespace core
