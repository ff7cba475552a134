/*
 * Tracks its sounds by itself and has the device follow. Play and PlayOneShot just note a sound
 * down; LateUpdate then lets Sync start or adjust it on the device, moves its position on and
 * drops it once it has ended. Without a device the positions still advance, so sounds end all the
 * same.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {

template <class Visit>
void AudioSource::ForEachSound(Visit visit) {
  if (_main) visit(*_main);
  for (Sound& sound : _oneShots) visit(sound);
}

void AudioSource::Play() {
  if (_main) Silence(*_main);
  _main.reset();
  _paused = false;
  // A copy of the settings: a change of Clip or Loop counts from the next Play.
  if (Clip) _main = Sound{.Clip = Clip, .Loop = Loop, .Streamed = Group == MixerGroup::Music};
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (clip) _oneShots.push_back({.Clip = std::move(clip), .VolumeScale = volumeScale});
}

void AudioSource::Stop() {
  ForEachSound(Silence);
  _main.reset();
  _oneShots.clear();
  _paused = false;
}

std::vector<AudioClipPtr> AudioSource::OneShots() const {
  std::vector<AudioClipPtr> clips;
  for (const Sound& sound : _oneShots) clips.push_back(sound.Clip);
  return clips;
}

void AudioSource::OnEnable() {
  if (PlayOnEnable) Play();
}

void AudioSource::LateUpdate() {
  ForEachSound([this](Sound& sound) {
    // Before the position moves on, because Sync starts a plain effect only while that is still 0.
    Sync(sound, _paused);
    if (!_paused) sound.Position += Time::Delta(Clock::Real);
    // With a length of 2, position 2.5 becomes 0.5.
    if (sound.Loop) sound.Position = std::fmod(sound.Position, sound.Clip->Length);
  });
  // The sound card runs a little behind, so what has ended here is left to ring out there.
  if (_main && _main->HasEnded()) _main.reset();
  std::erase_if(_oneShots, std::mem_fn(&Sound::HasEnded));
}

void AudioSource::OnApplicationPause(bool paused) {
  // A source paused by the game stays held when the app returns.
  ForEachSound([&](Sound& sound) { Sync(sound, paused || _paused); });
}

void AudioSource::Sync(Sound& sound, bool held) const {
  AudioDevice* device = AudioDevice::Current();
  if (!device) return;
  const float volume = Volume * sound.VolumeScale * AudioMixer::Volume(Group);
  // Songs and loops join in when the device opens after they began; an effect that late would only confuse.
  const bool mayStart = !held && (sound.Position == 0 || sound.Loop || sound.Streamed);
  // 0 means not started yet; Start does not return it, so a sound gets one try.
  if (!sound.Voice && mayStart) {
    sound.Voice = device->Start(*sound.Clip, {sound.Loop, sound.Streamed, sound.Position, volume});
  }
  device->Adjust(sound.Voice, volume, held);
}

void AudioSource::Silence(const Sound& sound) {
  if (AudioDevice* device = AudioDevice::Current()) device->Stop(sound.Voice);
}

}  // namespace engine
