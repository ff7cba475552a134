// Every change of screen, on the hub: single scenes, overlays, the start of a run and the screens that follow it.
//
// Loads end on a later frame. A callback runs even when its caller is gone by then, as it usually is after a change of
// the single scene or the unload of the caller's own overlay: capture values, or wrap the callback in Owned().
// Cover a change of the single scene: Transitions().NewTransitionIn([] { Scenes().LoadHome(); }).
#pragma once

#include <bitset>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/flow/game_mode.h"
#include "core/flow/scene_id.h"
#include "engine/scene/scene.h"

namespace economy {
class GoldMultiplierScript;
class StoreScript;
class XPMultiplierScript;
}  // namespace economy

namespace frontend {
class BuyShipsController;
class CanvasTutorialFirstTimeScript;
class CardUpgradedScript;
struct Chapter;
class ChapterCompletedScript;
class ManageShipController;
class Mission;
class ModalSetController;
class NewHomeController;
class NewShipAnimationScript;
}  // namespace frontend

namespace online {
class ChallengeAwardsScript;
struct LeaderboardResponse;
class YesterdayFriendsStandingsScript;
class YesterdayStandingsScript;
}  // namespace online

namespace core {

// A callback that is handed the loaded scene's root `Script`, and is skipped when the scene has none. Any callable
// that takes a `Script&` converts to it; only code that passes one needs that script's header.
template <class Script>
class WithScript {
 public:
  WithScript() = default;

  template <std::invocable<Script&> Callback>
  WithScript(Callback callback)
      : _call([callback = std::move(callback)](engine::Scene& scene) mutable {
          if (Script* script = scene.FindRoot<Script>()) callback(*script);
        }) {}

  void operator()(engine::Scene& scene) const {
    if (_call) _call(scene);
  }

 private:
  engine::Scenes::Loaded _call;
};

// The scenes that open on top of the single one. Their scenes are in scene_controller.cpp.
enum class Overlay {
  Settings,
  OutOfCards,
  OutOfShips,
  GamePaused,
  XpMultiplier,
  GoldMultiplier,
  EditShip,
  BuyShip,
  GameOver,
  OutOfEnergy,
  Store,
  CardUpgraded,
  YesterdayStandings,
  YesterdayFriendsStandings,
  ChallengeAwards,
  Achievements,
  DailyReward,
  CanvasTutorialFirstTime,
  ModalSetAdditive,
  InGameHelp,
  GDPRConsent,
  Count
};

class SceneController : public engine::Component {
 public:
  using Done = std::function<void()>;
  using WithScene = engine::Scenes::Loaded;

  // Handed from the arcade's start screen to its run.
  std::shared_ptr<const online::LeaderboardResponse> LeaderboardResponse;
  ContinueStruct CurrentContinueStruct;

  const std::string& CurrentScene() const { return engine::Scenes::Active().Name(); }
  bool IsCurrent(SceneId scene) const { return CurrentScene() == SceneName(scene); }
  // From the request for another single scene until the present one is gone.
  bool IsLeavingScene() const { return static_cast<bool>(_leaving); }

  // Single scenes.

  // Waits for the record. A player who has not flown the first tutorial gets its welcome screen, and no callback.
  void LoadHome(WithScript<frontend::NewHomeController> loaded = {});
  void LoadIntro(Done loaded = {});
  void LoadIntroAnimation() { LoadScene(SceneId::IntroAnimation); }
  void LoadUpdateVersion() { LoadScene(SceneId::UpdateAvailable); }
  void LoadTutorialIntro();
  void LoadNewShipAnimation(WithScript<frontend::NewShipAnimationScript> loaded) {
    LoadScene(SceneId::NewShipAnimation, loaded);
  }
  // The map opens at that mission, or at the one to play now.
  void LoadMissionSelection(std::optional<int> missionId = {});
  void LoadChapterCompleted(WithScript<frontend::ChapterCompletedScript> loaded) {
    LoadScene(SceneId::ChapterCompleted, loaded);
  }
  void LoadArcadeBegin() { LoadScene(SceneId::ArcadeBegin); }
  void LoadArcadeEnd() { LoadScene(SceneId::ArcadeEnd); }
  void LoadArcadeEditUsername(bool showBackButton, std::string displayName);
  void LoadTutShipIncomplete() { LoadScene(SceneId::TutShipIncomplete); }
  void LoadTutShipNewDiagonals() { LoadScene(SceneId::TutShipNewDiagonals); }
  void LoadTutShipNew3cards() { LoadScene(SceneId::TutShipNew3cards); }
  void LoadMissionEnd() { LoadScene(SceneId::MissionEnd); }
  void LoadInstantActionEnd() { LoadScene(SceneId::InstantActionEnd); }
  void LoadRaisedLevel() { LoadScene(SceneId::RaisedLevel); }
  void LoadSuppliesRecovered() { LoadScene(SceneId::SuppliesRecovered); }
  // The body of all of them: brings sounds, music and clock into a known state around the change.
  void LoadScene(SceneId scene, WithScene loaded = {}) { LoadScene(SceneName(scene), std::move(loaded)); }
  // For a stage, whose name its mission, group or the arcade gives.
  void LoadScene(std::string_view name, WithScene loaded = {});
  // A screen goes by its key (scene_id.h), so that a misspelt one does not build.
  template <std::size_t Size>
  void LoadScene(const char (&name)[Size], WithScene loaded = {}) = delete;

  // Overlays. One counts as loaded from its request until its unload's callback has returned, or until the single
  // scene changes. A request for it in that time is dropped with its callback.

  bool IsLoaded(Overlay overlay) const { return _loaded[static_cast<size_t>(overlay)]; }
  // Whether an offer, the pause screen or the game-over screen covers the run.
  bool AnyActionLoopAdditiveSceneLoaded() const;
  void Load(Overlay overlay, WithScene loaded = {});
  // Calls back at once when the overlay is not there.
  void Unload(Overlay overlay, Done done = {});

  void LoadSettings(WithScene loaded = {}) { Load(Overlay::Settings, loaded); }
  void LoadOutOfCards(WithScene loaded = {}) { Load(Overlay::OutOfCards, loaded); }
  void LoadOutOfShips(WithScene loaded = {}) { Load(Overlay::OutOfShips, loaded); }
  void LoadGamePaused(WithScene loaded = {}) { Load(Overlay::GamePaused, loaded); }
  void LoadXpMultiplier(WithScript<economy::XPMultiplierScript> loaded) { Load(Overlay::XpMultiplier, loaded); }
  void LoadGoldMultiplier(WithScript<economy::GoldMultiplierScript> loaded) { Load(Overlay::GoldMultiplier, loaded); }
  void LoadEditShip(WithScript<frontend::ManageShipController> loaded) { Load(Overlay::EditShip, loaded); }
  void LoadBuyShip(WithScript<frontend::BuyShipsController> loaded = {}) { Load(Overlay::BuyShip, loaded); }
  void LoadGameOver(WithScene loaded = {}) { Load(Overlay::GameOver, loaded); }
  void LoadStore(WithScript<economy::StoreScript> loaded = {}) { Load(Overlay::Store, loaded); }
  void LoadCardUpgraded(WithScript<frontend::CardUpgradedScript> loaded = {}) { Load(Overlay::CardUpgraded, loaded); }
  void LoadYesterdayStandings(WithScript<online::YesterdayStandingsScript> loaded = {}) {
    Load(Overlay::YesterdayStandings, loaded);
  }
  void LoadYesterdayFriendsStandings(WithScript<online::YesterdayFriendsStandingsScript> loaded = {}) {
    Load(Overlay::YesterdayFriendsStandings, loaded);
  }
  void LoadChallengeAwards(WithScript<online::ChallengeAwardsScript> loaded = {}) {
    Load(Overlay::ChallengeAwards, loaded);
  }
  void LoadAchievements(WithScene loaded = {}) { Load(Overlay::Achievements, loaded); }
  void LoadDailyReward(WithScene loaded = {}) { Load(Overlay::DailyReward, loaded); }
  void LoadCanvasTutorialFirstTime(WithScript<frontend::CanvasTutorialFirstTimeScript> loaded) {
    Load(Overlay::CanvasTutorialFirstTime, loaded);
  }
  void LoadModalSetAdditive(WithScript<frontend::ModalSetController> loaded);
  void LoadInGameHelp(Done loaded = {});
  // These two leave the callback with the screen, which calls it when the player is done there.
  void LoadOutOfEnergy(Done callback = {});
  void LoadGDPRConsent(Done callback = {});

  void UnloadSettings(Done done = {}) { Unload(Overlay::Settings, done); }
  // The two offers take the pause screen with them.
  void UnloadOutOfCards(Done done = {}) {
    UnloadGamePaused([this, done] { Unload(Overlay::OutOfCards, done); });
  }
  void UnloadOutOfShips(Done done = {}) {
    UnloadGamePaused([this, done] { Unload(Overlay::OutOfShips, done); });
  }
  void UnloadGamePaused(Done done = {}) { Unload(Overlay::GamePaused, done); }
  void UnloadXpMultiplier(Done done = {}) { Unload(Overlay::XpMultiplier, done); }
  void UnloadGoldMultiplier(Done done = {}) { Unload(Overlay::GoldMultiplier, done); }
  void UnloadEditShip(Done done = {}) { Unload(Overlay::EditShip, done); }
  void UnloadBuyShip(Done done = {}) { Unload(Overlay::BuyShip, done); }
  void UnloadGameOver(Done done = {}) { Unload(Overlay::GameOver, done); }
  void UnloadOutOfEnergy(Done done = {}) { Unload(Overlay::OutOfEnergy, done); }
  void UnloadStore(Done done = {}) { Unload(Overlay::Store, done); }
  void UnloadCardUpgraded(Done done = {}) { Unload(Overlay::CardUpgraded, done); }
  void UnloadYesterdayStandings(Done done = {}) { Unload(Overlay::YesterdayStandings, done); }
  void UnloadYesterdayFriendsStandings(Done done = {}) { Unload(Overlay::YesterdayFriendsStandings, done); }
  void UnloadChallengeAwards(Done done = {}) { Unload(Overlay::ChallengeAwards, done); }
  void UnloadAchievements(Done done = {}) { Unload(Overlay::Achievements, done); }
  void UnloadDailyReward(Done done = {}) { Unload(Overlay::DailyReward, done); }
  void UnloadCanvasTutorialFirstTime(Done done = {}) { Unload(Overlay::CanvasTutorialFirstTime, done); }
  void UnloadModalSetAdditive(Done done = {}) { Unload(Overlay::ModalSetAdditive, done); }
  void UnloadInGameHelp(Done done = {}) { Unload(Overlay::InGameHelp, done); }
  void UnloadGDPRConsent() { Unload(Overlay::GDPRConsent); }

  // Runs (scene_controller_runs.cpp). The mode, the mission and the run's totals outlast the run, for its result
  // screens; the next run or the home screen clears them.

  GameMode CurrentGameMode() const { return _currentGameMode; }
  // The chapter of the mission last begun, or null.
  const frontend::Chapter* CurrentChapterScript() const { return _selectedChapter; }
  void CleanGameMode();
  void DestroyCurrentMissionObject();

  // Makes a copy of the template the current mission, without a change of scene.
  void SelectMission(const frontend::Mission& missionTemplate);
  // Selects the mission and opens its briefing.
  void LoadMissionBegin(const frontend::Mission& missionTemplate);
  void LoadCurrentMissionBegin();
  // Starts the current mission's run, or the ship lesson that comes before it.
  void LoadCurrentMission();
  void LoadTutorial();
  void StartInstantAction();
  void LoadArcadeLevel(std::string_view sceneName);

  // `gameOver`: the player gave up.
  void EndActionLoop(bool gameOver);
  // The one way on from every screen after a run: the next screen that is due.
  void Continue();
  void Restart();

 private:
  engine::Routine WaitProgressIsLoaded();
  void ResetAdditiveLoadStatus() { _loaded.reset(); }
  void SetLoaded(Overlay overlay, bool loaded) { _loaded[static_cast<size_t>(overlay)] = loaded; }

  void BeginRun(GameMode mode);
  std::string DrawInstantActionLevel(int shipLevel) const;
  void EndStoryRun(bool gameOver);
  void ContinueStory();

  WithScript<frontend::NewHomeController> _loadHomeCallback;
  std::bitset<static_cast<size_t>(Overlay::Count)> _loaded;
  engine::Ref<engine::Scene> _leaving;

  GameMode _currentGameMode = GameMode::None;
  std::string _lastInstantActionRandomLevel;
  const frontend::Chapter* _selectedChapter = nullptr;
};

}  // namespace core
