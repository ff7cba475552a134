// The short effects, one call for each game event: its sound, its haptic and its camera shake.
//
// Also the scene sounds: loops that play on for a moment after their scene is left and then fade out.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Scene;
}

namespace core {

enum class EnemyType;

class SoundFxManager {
 public:
  static void ButtonAction(bool haptic);
  static void CardInfo();
  static void GoldCollected();
  static void DiamondCollected();
  static void BoxCollected();
  static void EnemyDestroyedWithDash();
  static void PlayerCollision();
  static void PlayerExplosion();
  static void ComboFull();
  static void ComboCrash();
  static void StartCombo();
  static void MoveCard();
  static void EnemyExplosion(EnemyType enemyType);
  static void NormalExplosion();
  static void BigExplosion();
  static void ElectromagneticPulse();

  // `path` is as "sounds/FX/Gold". A missing clip is logged, and is null or plays nothing.
  static engine::AudioClipPtr GetAudioClip(std::string_view path);
  // Effects overlap, and end with the scene.
  static void PlayClip(std::string_view path);

  // Adds a root object named `name` that loops the clip as a scene sound.
  static void AddSceneSound(engine::Scene& scene, std::string_view name, std::string_view path);
  // For the scene flow, when that scene is left.
  static void CleanSounds(const std::string& sceneName);
};

// Makes a root object with an audio source a scene sound. On a child it does nothing.
class SoundFxScript : public engine::Component {
 private:
  void Awake() override;
};

}  // namespace core
