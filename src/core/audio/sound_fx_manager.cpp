/*
 * Turns each game event into a clip, a haptic, a camera shake or a mix of these, and keeps the
 * looping sounds of scenes. Effects go through PlayClip, which fetches the clip from a cache and
 * plays it on one shared source, so the event methods hold no state of their own. Scene sounds
 * take another path: AddSceneSound builds an object, SoundFxScript::Awake files its source under
 * the scene's name, and CleanSounds later takes that list out and fades it. All of this shares one
 * file-wide `state`.
 */
#include "core/audio/sound_fx_manager.h"

#include <map>

#include "core/audio/camera_rig_shaker.h"
#include "core/audio/haptic_controller.h"
#include "core/audio/mixer_controller.h"
#include "core/tuning/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/shutdown.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace core {
namespace {

using engine::AudioSource;

constexpr float SoundStartFadeDelay = 0.5f;
constexpr float SoundFadeDuration = 0.5f;

struct State {
  std::map<std::string, std::vector<engine::Ref<AudioSource>>> SoundSceneDict;
  // `std::less<>` lets GetAudioClip search with a string_view, without building a string for each
  // lookup.
  std::map<std::string, engine::AudioClipPtr, std::less<>> AudioClipDict;
  engine::Ref<AudioSource> SharedSource;
};

State state;
// Declared after `state`, so `state` already exists when this is constructed.
const engine::OnShutdown forget([] { state = {}; });

AudioSource& AddEffectSource(engine::GameObject& object) {
  auto& source = object.Add<AudioSource>();
  source.Group = MixerController::AudioMixerFX;
  return source;
}

// The shaker sits somewhere on the line from the scene's root down to the ship's collider.
void Shake(float duration) {
  // Without a tagged ship, or without a shaker on its line, the event simply passes with no shake.
  const engine::GameObject* ship = engine::FindWithTag(Constants::TAG_PLAYER_CONTAINER);
  if (!ship) return;
  auto* shaker = ship->GetInParent<CameraRigShaker>();
  if (!shaker) shaker = ship->GetInChildren<CameraRigShaker>();
  if (shaker) shaker->ShakeCamera(duration);
}

}  // namespace

void SoundFxManager::ButtonAction(bool haptic) {
  PlayClip("sounds/FX/click-ok");
  if (haptic) HapticController::SelectionChange();
}

void SoundFxManager::CardInfo() { HapticController::Success(); }

void SoundFxManager::GoldCollected() { PlayClip("sounds/FX/Gold"); }

void SoundFxManager::DiamondCollected() {
  GoldCollected();
  HapticController::ImpactLight();
}

void SoundFxManager::BoxCollected() {
  PlayClip("sounds/FX/Boxes");
  HapticController::ImpactLight();
}

void SoundFxManager::EnemyDestroyedWithDash() { NormalExplosion(); }

void SoundFxManager::PlayerCollision() {
  HapticController::ImpactHeavy();
  Shake(Constants::PLAYER_SHAKE_DURATION_LONG);
}

void SoundFxManager::PlayerExplosion() { PlayClip("sounds/FX/Explosion"); }

void SoundFxManager::ComboFull() {
  PlayClip("sounds/FX/Wrong");
  HapticController::Warning();
}

void SoundFxManager::ComboCrash() {
  PlayClip("sounds/FX/Wrong");
  HapticController::Failure();
}

void SoundFxManager::StartCombo() { PlayClip("sounds/FX/cardExecute"); }

void SoundFxManager::MoveCard() { PlayClip("sounds/FX/cardTrow"); }

void SoundFxManager::EnemyExplosion(EnemyType enemyType) {
  PlayClip(enemyType == EnemyType::Mine ? "sounds/FX/Bomb" : "sounds/FX/Explosion");
}

void SoundFxManager::NormalExplosion() {
  HapticController::ImpactLight();
  Shake(Constants::PLAYER_SHAKE_DURATION_DEFAULT);
}

void SoundFxManager::BigExplosion() {
  HapticController::ImpactMedium();
  Shake(Constants::PLAYER_SHAKE_DURATION_DEFAULT);
}

void SoundFxManager::ElectromagneticPulse() { PlayClip("sounds/FX/electromagnetic-pulse-v3"); }

engine::AudioClipPtr SoundFxManager::GetAudioClip(std::string_view path) {
  if (const auto cached = state.AudioClipDict.find(path); cached != state.AudioClipDict.end()) return cached->second;
  // Only clips that loaded are cached. A path that fails is tried and logged again at each
  // request.
  engine::AudioClipPtr clip = engine::AudioClip::Load(path);
  if (clip) {
    state.AudioClipDict.emplace(path, clip);
  } else {
    engine::LogBug("clip not found: {}", path);
  }
  return clip;
}

void SoundFxManager::PlayClip(std::string_view path) {
  // The source belongs to the scene that is active at the first effect. Once the reference tests
  // empty, the next effect makes a new source in the scene active by then.
  if (!state.SharedSource) state.SharedSource = AddEffectSource(engine::Scenes::Active().Add("AudioFXObject"));
  state.SharedSource->PlayOneShot(GetAudioClip(path));
}

void SoundFxManager::AddSceneSound(engine::Scene& scene, std::string_view name, std::string_view path) {
  engine::GameObject& object = scene.Add(name);
  AudioSource& source = AddEffectSource(object);
  source.Clip = GetAudioClip(path);
  source.Loop = true;
  source.PlayOnEnable = true;
  // Added last, because Awake looks up the AudioSource on the same object.
  object.Add<SoundFxScript>();
}

void SoundFxManager::CleanSounds(const std::string& sceneName) {
  // `extract` takes the list out of the map, so a second call for the same scene finds nothing and
  // starts no second fade.
  const auto entry = state.SoundSceneDict.extract(sceneName);
  if (!entry) return;
  for (const engine::Ref<AudioSource>& source : entry.mapped()) {
    // A source may have gone since it was filed.
    if (!source) continue;
    // The loop plays on for 0.5 s and fades over the next 0.5 s, so the source is destroyed about
    // 1 s after the call. The lambda copies the reference, since `entry` is gone by the time it
    // runs.
    engine::PlayTween(*source, engine::Sequence()
                                   .Wait(SoundStartFadeDelay)
                                   .Then(engine::FieldTo(*source, source->Volume, 0.f, SoundFadeDuration))
                                   .Call([source] { engine::Destroy(source); })
                                   .RealTime()
                                   .Late());
  }
}

void SoundFxScript::Awake() {
  if (Object().Parent()) return;
  // Filed under the scene it wakes in, before it is kept across scenes, because CleanSounds is
  // given that scene's name. Several sounds of one scene share a list.
  state.SoundSceneDict[Object().GetScene().Name()].push_back(Object().Get<AudioSource>());
  Object().KeepAcrossScenes();
}

}  // namespace core
