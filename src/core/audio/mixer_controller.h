// Applies the player's music and effects switches. They act only through the mixer: silenced sounds still play.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace core {

class MixerController : public engine::Component {
 public:
  static constexpr engine::MixerGroup AudioMixerFX = engine::MixerGroup::Effects;

  static constexpr engine::MixerSnapshot SnapshotDefault{.Music = 1, .Effects = 1};
  static constexpr engine::MixerSnapshot SnapshotNoFX{.Music = 1, .Effects = 0};
  static constexpr engine::MixerSnapshot SnapshotNoMusic{.Music = 0, .Effects = 1};
  static constexpr engine::MixerSnapshot SnapshotNoMusicNoFX{.Music = 0, .Effects = 0};

  // Call after a switch changed. Does nothing before a record is loaded.
  void UpdateMixerSettings();

 private:
  void Start() override { UpdateMixerSettings(); }
};

}  // namespace core
