/*
 * Changes screens in two ways: LoadScene replaces the single scene, while Load and Unload put
 * overlays on top of it and take them away. Overlays find their scene through one table and are
 * tracked by one bit each, which a change of the single scene clears. The named loaders mostly
 * wrap a callback for the new scene's root script and pass it to one of these. LoadHome first
 * waits in a routine for the player's progress, then picks the home screen or the first tutorial.
 */
#include "core/flow/scene_controller.h"

#include <string>

#include "core/audio/haptic_controller.h"
#include "core/audio/music_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/clock/time_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "economy/offers/out_of_energy_script.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/story/mission_selection_script.h"
#include "look/sky.h"
#include "online/accounts/arcade_edit_username.h"
#include "online/consent/gdpr_script.h"

namespace core {
namespace {

struct OverlayScene {
  Overlay Id;
  SceneId Scene;
};

// Indexed by the value of Overlay, so a new overlay needs its row at the same position as in the
// enum; the assert below stops the build otherwise.
constexpr OverlayScene OverlayScenes[] = {
    {Overlay::Settings, SceneId::Configuration},
    {Overlay::OutOfCards, SceneId::OutOfCards},
    {Overlay::OutOfShips, SceneId::OutOfShips},
    {Overlay::GamePaused, SceneId::GamePaused},
    {Overlay::XpMultiplier, SceneId::XPMultiplier},
    {Overlay::GoldMultiplier, SceneId::GoldMultiplier},
    {Overlay::EditShip, SceneId::EditShips},
    {Overlay::BuyShip, SceneId::BuyShips},
    {Overlay::GameOver, SceneId::GameOver},
    {Overlay::OutOfEnergy, SceneId::OutOfEnergy},
    {Overlay::Store, SceneId::Store},
    {Overlay::CardUpgraded, SceneId::CardUpgraded},
    {Overlay::YesterdayStandings, SceneId::YesterdayStandings},
    {Overlay::YesterdayFriendsStandings, SceneId::YesterdayFriendsStandings},
    {Overlay::ChallengeAwards, SceneId::ChallengeAwards},
    {Overlay::Achievements, SceneId::Achievements},
    {Overlay::DailyReward, SceneId::DailyReward},
    {Overlay::CanvasTutorialFirstTime, SceneId::CanvasTutorialFirstTime},
    {Overlay::ModalSetAdditive, SceneId::ModalSetAdditive},
    {Overlay::InGameHelp, SceneId::InGameHelp},
    {Overlay::GDPRConsent, SceneId::GDPR},
};
static_assert(InKeyOrder(OverlayScenes, static_cast<size_t>(Overlay::Count)), "one scene for every overlay, in order");

// Takes real overlays only: Count has no row and would read past the table.
std::string_view OverlayName(Overlay overlay) { return SceneName(OverlayScenes[static_cast<size_t>(overlay)].Scene); }

SceneController::WithScene IgnoringScene(SceneController::Done done) {
  return [done = std::move(done)](engine::Scene&) {
    if (done) done();
  };
}

}  // namespace

void SceneController::LoadScene(std::string_view name, WithScene loaded) {
  // Has to come before the load, while CurrentScene still names the scene being left.
  SoundFxManager::CleanSounds(CurrentScene());
  Hub().MusicController->SceneWillChange();
  // Overlays go with the single scene without passing through Unload. Bits left set would make
  // Load drop later requests for them.
  ResetAdditiveLoadStatus();
  look::Sky::SetRotation(engine::Random::Range(0.f, 360.f));
  _leaving = engine::Scenes::Active();
  engine::Scenes::Load(*this, name, [loaded = std::move(loaded)](engine::Scene& scene) {
    Hub().MusicController->SceneChanged();
    // Undoes a stop or slow speed carried over from the last scene. It runs before the caller's
    // callback, so that a callback may stop time itself.
    GameClock().ResetTime();
    if (loaded) loaded(scene);
  });
}

void SceneController::LoadHome(WithScript<frontend::NewHomeController> loaded) {
  // Kept in a member because it is needed frames later. A second call before the home screen is up
  // replaces it.
  _loadHomeCallback = std::move(loaded);
  StartRoutine(WaitProgressIsLoaded());
}

// Checks once a frame and reads the record only when the progress is there, since the choice
// between home and tutorial depends on it.
engine::Routine SceneController::WaitProgressIsLoaded() {
  engine::Log("[Save]starting WaitProgressIsLoaded");
  while (!Status().currentProgress()) co_await engine::NextFrame;
  engine::Log("[Save]progress loaded");
  CleanGameMode();

  if (Record().TutorialComboDone) {
    engine::Log("[Save]loading home...");
    LoadScene(SceneId::NewHome, [this](engine::Scene& scene) {
      // A copy: the callback may ask for the home screen again.
      const auto loaded = _loadHomeCallback;
      loaded(scene);
    });
  } else {
    engine::Log("[Save]loading initial tutorial...");
    LoadTutorialIntro();
  }
}

void SceneController::LoadIntro(Done loaded) { LoadScene(SceneId::Intro, IgnoringScene(std::move(loaded))); }

void SceneController::LoadTutorialIntro() {
  CleanGameMode();
  LoadScene(SceneId::WelcomeFirstTime);
}

void SceneController::LoadMissionSelection(std::optional<int> missionId) {
  using Map = frontend::MissionSelectionScript;
  LoadScene(SceneId::MissionSelection, WithScript<Map>([missionId](Map& map) { map.SetupView(missionId); }));
}

void SceneController::LoadArcadeEditUsername(bool showBackButton, std::string displayName) {
  LoadScene(SceneId::ArcadeEditUsername,
            WithScript<online::ArcadeEditUsername>(
                [=](online::ArcadeEditUsername& screen) { screen.ShowPrompt(showBackButton, displayName); }));
}

bool SceneController::AnyActionLoopAdditiveSceneLoaded() const {
  using enum Overlay;
  return IsLoaded(OutOfCards) || IsLoaded(OutOfShips) || IsLoaded(GamePaused) || IsLoaded(GameOver);
}

void SceneController::Load(Overlay overlay, WithScene loaded) {
  // Each request for consent must get its answer, so that one is never dropped.
  if (IsLoaded(overlay) && overlay != Overlay::GDPRConsent) return;
  // Set at the request, not when the scene is up, so that a second tap during the load does not
  // open the overlay twice.
  SetLoaded(overlay, true);
  HapticController::SelectionChange();
  engine::Scenes::LoadAdditive(*this, OverlayName(overlay), std::move(loaded));
}

void SceneController::Unload(Overlay overlay, Done done) {
  const std::string_view name = OverlayName(overlay);
  SoundFxManager::CleanSounds(std::string(name));
  // Either sign is enough to go on. The bit covers an overlay still loading; the search covers a
  // scene whose bit is already down, such as a second consent screen after the first one's unload
  // cleared the bit they share.
  if (!IsLoaded(overlay) && !engine::Scenes::Find(name)) {
    if (done) done();
    return;
  }
  engine::Scenes::Unload(*this, name, [this, overlay, done = std::move(done)] {
    // The callback runs while the overlay still counts as loaded, so asking for the same overlay
    // in it does nothing: unloading the store with a callback that loads the store leaves it
    // closed.
    if (done) done();
    SetLoaded(overlay, false);
  });
}

void SceneController::LoadModalSetAdditive(WithScript<frontend::ModalSetController> loaded) {
  Load(Overlay::ModalSetAdditive, [loaded = std::move(loaded)](engine::Scene& scene) {
    // Set before the caller's callback, which can therefore rely on it.
    if (auto* modals = scene.FindRoot<frontend::ModalSetController>()) modals->RunningFromModalSetAdditiveScene = true;
    loaded(scene);
  });
}

void SceneController::LoadInGameHelp(Done loaded) { Load(Overlay::InGameHelp, IgnoringScene(std::move(loaded))); }

void SceneController::LoadOutOfEnergy(Done callback) {
  Load(Overlay::OutOfEnergy,
       WithScript<economy::OutOfEnergyScript>([callback](auto& offer) { offer.Callback = callback; }));
}

void SceneController::LoadGDPRConsent(Done callback) {
  // Nothing is called at load time; the callback is left on the root script of the scene just
  // loaded, so two requests each keep their own.
  Load(Overlay::GDPRConsent, WithScript<online::GdprScript>([=](auto& consent) { consent.Callback = callback; }));
}

}  // namespace core
