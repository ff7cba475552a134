/*
 * Puts GameManager and the long-lived controllers on one object and wires them together. Loader
 * starts it: when GameManager::Instance is null it instantiates its template, which by default is
 * BuildHub. That adds GameManager, mounts the controllers into its fields, and only then fills in
 * the chapters, the transition cover and the music, as these steps work through the mounted
 * pointers.
 */
#include "app/hub_template.h"

#include "action/ship/ship_hulls_controller.h"
#include "core/audio/mixer_controller.h"
#include "core/audio/music_controller.h"
#include "core/cards/cards_controller.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transition_cover.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game_manager.h"
#include "core/progress/energy_controller.h"
#include "core/progress/player_status.h"
#include "core/save/save_controller.h"
#include "core/tuning/remote_variables.h"
#include "engine/audio/audio_source.h"
#include "frontend/story/chapter_controller.h"
#include "frontend/story/chapter_file.h"
#include "online/analytics/apps_flyer_object.h"
#include "online/backend/play_fab_controller.h"
#include "online/notifications/notifications_controller.h"
#include "online/sign_in/apple_sign_in_controller.h"
#include "online/sign_in/facebook_controller.h"
#include "online/video/monetization_controller.h"

namespace app {
namespace {

// The field's own pointer type decides which controller is added, so a field and its component
// cannot differ in type.
template <class Controller>
void Mount(engine::GameObject& object, Controller*& field) {
  field = &object.Add<Controller>();
}

void BuildMusic(core::MusicController& music) {
  auto& source = music.Object().Add<engine::AudioSource>();
  source.Group = engine::MixerGroup::Music;
  source.Loop = true;
  music.AudioSource = source;
  music.MenuSongs = {"sounds/music/menu_1", "sounds/music/menu_2"};
  music.GameSongs = {"sounds/music/game_1", "sounds/music/game_2", "sounds/music/game_3"};
  music.ArcadeSongs = {"sounds/music/arcade_1", "sounds/music/arcade_2"};
}

}  // namespace

void BuildHub(engine::GameObject& object) {
  object.SetName("GameManager");
  // First, so that the controllers find GameManager::Instance when they wake.
  auto& hub = object.Add<core::GameManager>();
  Mount(object, hub.PlayerStatus);
  Mount(object, hub.TimeController);
  Mount(object, hub.SceneController);
  Mount(object, hub.CardsController);
  Mount(object, hub.ChapterController);
  Mount(object, hub.TransitionsController);
  Mount(object, hub.MusicController);
  Mount(object, hub.ShipHullsController);
  Mount(object, hub.MonetizationController);
  Mount(object, hub.NotificationsController);
  Mount(object, hub.EnergyController);
  Mount(object, hub.PlayFabController);
  Mount(object, hub.FacebookController);
  Mount(object, hub.AppleSignInController);
  Mount(object, hub.MixerController);
  Mount(object, hub.SaveController);
  // GameManager gets no pointer to these two, hence a plain Add instead of Mount.
  object.Add<core::RemoteVariables>();
  object.Add<online::AppsFlyerObject>();

  // Must stay below the mounts, which set the three pointers dereferenced from here on.
  hub.ChapterController->Chapters = frontend::LoadChapters();
  core::BuildTransitionCover(*hub.TransitionsController);
  BuildMusic(*hub.MusicController);
}

void Loader::Awake() {
  // When this scene loads while a hub exists, the loader makes no second one and only removes
  // itself.
  if (!core::GameManager::Instance) engine::Instantiate(gameManager);
  engine::Destroy(Object());
}

}  // namespace app
