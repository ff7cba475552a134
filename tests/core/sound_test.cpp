/*
 * Plays music, effects and scene sounds through the game's own entry points, then reads the audio
 * sources, the mixer, the camera and the recorded rumbles. Songs, fades and shakes change over
 * time, so the seconds passed to RunFor decide whether a check falls within a change or after it.
 */
#include "core/audio/camera_rig_shaker.h"
#include "core/audio/mixer_controller.h"
#include "core/audio/music_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/clock/time_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "platform/device/haptic_feedback.h"
#include "platform/device/recording_desktop.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::Scenes;
using core::SoundFxManager;

// Scenes of the tests' own, which have no key.
constexpr std::string_view Menu = "Menu";
constexpr std::string_view Hangar = "Hangar";

class Sound : public HubTest {
 protected:
  Sound() {
    // Song index 1 is the path ending in menu_2, so the index counts from zero.
    Catalog["Menu"] = [](engine::Scene& scene) { scene.Add("Song").Add<core::SongIndexScript>(1); };
    Catalog["Run"] = BuildRun;
  }

  static engine::AudioSource& Music() { return *core::Hub().MusicController->AudioSource; }

  std::string SongOfARun() {
    Scenes().LoadArcadeLevel("Run");
    RunFor(1.2);
    return Music().Clip->Path;
  }

  static std::vector<std::string> Effects() {
    std::vector<std::string> paths;
    for (const auto& clip : engine::Find<engine::AudioSource>("AudioFXObject")->OneShots()) paths.push_back(clip->Path);
    return paths;
  }
};

TEST_F(Sound, AMenuSongGoesOnBetweenMenusAndComesBackAfterARun) {
  Scenes().LoadScene(Menu);
  RunFor(1);
  Scenes().LoadScene(Menu);
  // Short enough to catch a fade: a song started again would not be back at full volume yet, so 1
  // means that it simply went on.
  RunFor(0.3);
  EXPECT_EQ(Music().Volume, 1);

  EXPECT_THAT(SongOfARun(), testing::HasSubstr("arcade"));
  Scenes().LoadScene(Menu);
  RunFor(1.2);
  EXPECT_EQ(Music().Clip->Path, "sounds/music/menu_2");
  EXPECT_EQ(Music().Volume, 1);
}

TEST_F(Sound, ASongFadesInEvenWhenTheRunIsStoppedAtOnce) {
  Scenes().LoadScene(Menu);
  RunFor(1);
  Scenes().LoadArcadeLevel("Run");
  // The clock is stopped while the song is still coming in, so the fade must not depend on game
  // time.
  RunFor(0.4);
  core::GameClock().StopTime(false);
  RunFor(1);
  EXPECT_THAT(Music().Clip->Path, testing::HasSubstr("arcade"));
  EXPECT_EQ(Music().Volume, 1);
}

TEST_F(Sound, RunsRepeatASongOnlyWhenThereIsNoOther) {
  std::string last;
  for (int run = 0; run < 8; ++run) {
    const std::string song = SongOfARun();
    // exchange stores the new song and returns the one before, so each run is compared with its
    // predecessor.
    EXPECT_NE(song, std::exchange(last, song));
  }
  core::Hub().MusicController->ArcadeSongs = {last};
  EXPECT_EQ(SongOfARun(), last);
}

TEST_F(Sound, TheSwitchesActThroughTheMixer) {
  for (const bool music : {false, true}) {
    // The two switches are set to opposite values, so one acting on the other's group would be
    // noticed.
    core::Record().MusicEnabled = music;
    core::Record().FXEnabled = !music;
    core::Hub().MixerController->UpdateMixerSettings();
    RunFor(0.2);
    EXPECT_EQ(engine::AudioMixer::Volume(engine::MixerGroup::Music), music);
    EXPECT_EQ(engine::AudioMixer::Volume(engine::MixerGroup::Effects), !music);
  }
}

TEST_F(Sound, EffectsOverlapAndGetANewSourceInEachScene) {
  SoundFxManager::EnemyExplosion(core::EnemyType::Mine);
  SoundFxManager::PlayClip("sounds/FX/NoSuchClip");
  SoundFxManager::EnemyExplosion(core::EnemyType::MissileTower);
  EXPECT_THAT(Effects(), testing::ElementsAre("sounds/FX/Bomb", "sounds/FX/Explosion"));
  // The game goes on without a clip that it ships, but every test fails on it.
  EXPECT_THAT(std::exchange(Bugs, {}), testing::ElementsAre("clip not found: sounds/FX/NoSuchClip"));

  // The new scene brings a source with an empty list, so the two earlier effects must not appear
  // again.
  Scenes().LoadScene(Menu);
  RunFrames(2);
  SoundFxManager::ComboCrash();
  EXPECT_THAT(Effects(), testing::ElementsAre("sounds/FX/Wrong"));
  EXPECT_EQ(platform::Recorded().Rumbles.back(), platform::RumbleOf(platform::HapticKind::Failure));
}

TEST_F(Sound, AnExplosionShakesTheCameraAndALaterShakeReplacesIt) {
  engine::GameObject& rig = NewObject();
  auto& camera = rig.Add<engine::VirtualCamera>();
  auto& shaker = rig.Add<core::CameraRigShaker>();
  shaker.Camera = camera;
  rig.AddChild("Ship").SetTag(core::Constants::TAG_PLAYER_CONTAINER);
  RunFrames();

  SoundFxManager::NormalExplosion();
  SoundFxManager::PlayerCollision();
  // At 0.15 seconds the camera shakes with the default amplitude, not with the sum of both shakes;
  // at 0.25 it is at rest, so their durations did not add up either.
  RunFor(0.15);
  EXPECT_EQ(camera.NoiseAmplitude, shaker.DefaultShakeAmplitude);
  RunFor(0.1);
  EXPECT_EQ(camera.NoiseAmplitude, shaker.IdleAmplitude);
}

TEST_F(Sound, ASceneSoundFadesOutAfterItsSceneEvenOverAStoppedGame) {
  Catalog["Hangar"] = [](engine::Scene& scene) {
    SoundFxManager::AddSceneSound(scene, "Air", "sounds/FX/HangarAmbience");
  };
  Scenes().LoadScene(Hangar);
  RunFrames(2);
  // The reference turns false when its source is destroyed, which the last check relies on.
  const engine::Ref<engine::AudioSource> air = engine::Find<engine::AudioSource>("Air");

  Scenes().LoadScene(Menu, [](engine::Scene&) { core::GameClock().StopTime(true); });
  // The sound is still at full volume at 0.45 seconds, below half at 0.85 and gone at 1.1,
  // although the clock was stopped as the menu loaded.
  RunFor(0.45);
  EXPECT_TRUE(air->IsPlaying() && air->Volume == 1);
  RunFor(0.4);
  EXPECT_LT(air->Volume, 0.5f);
  RunFor(0.25);
  EXPECT_FALSE(air);
}

}  // namespace
}  // namespace tests
