// Plays one clip, and any number of one-shot clips over it, through a group of the mixer.
//
// Sounds run on real time, are held while the game is in the background, and end when the source is disabled or
// destroyed. The source keeps its own time, so it behaves the same with and without a sound card.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Starts `Clip` from its beginning.
  void Play();
  // A null clip plays nothing.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  void Stop();
  void Pause() { _paused = true; }
  void Resume() { _paused = false; }

  // True while the clip or a one-shot is under way and not paused.
  bool IsPlaying() const { return !_paused && (_main || !_oneShots.empty()); }
  // The one-shots under way, the oldest first.
  std::vector<AudioClipPtr> OneShots() const;

  // `Play` reads these two.
  AudioClipPtr Clip;
  bool Loop = false;
  // Plays whenever the source becomes active.
  bool PlayOnEnable = false;
  // 0 to 1. May change at any time, for a fade.
  float Volume = 1;
  // The music group streams its clip instead of decoding it whole; only one source at a time can.
  MixerGroup Group = MixerGroup::Effects;

 private:
  struct Sound {
    AudioClipPtr Clip;
    bool Loop = false;
    bool Streamed = false;
    float VolumeScale = 1;
    float Position = 0;
    std::uint64_t Voice = 0;

    bool HasEnded() const { return !Loop && Position >= Clip->Length; }
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  template <class Visit>
  void ForEachSound(Visit visit);
  void Sync(Sound& sound, bool held) const;
  static void Silence(const Sound& sound);

  std::optional<Sound> _main;
  std::vector<Sound> _oneShots;
  bool _paused = false;
};

}  // namespace engine
