/*
 * Plays clips through SDL_mixer, which is loaded at run time. The constructor opens it on another
 * thread, and Current gives out the device only once that has succeeded. Start puts a clip on a
 * free channel or on the single music stream and returns a new number as its voice. _voices
 * records which voice each channel got last, and Adjust and Stop look the channel up there, so a
 * voice whose channel has passed to another sound does nothing.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/shared_library.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferSamples = 1024;
// SDL_mixer also answers -1 when no channel is free or an effect fails to start, so its results
// can be returned as they are.
constexpr int NoChannel = -1;

struct MixerLibrary : SharedLibrary {
  MixerLibrary() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}
  LIBRARY_FUNCTION(Mix_OpenAudio);
  LIBRARY_FUNCTION(Mix_CloseAudio);
  LIBRARY_FUNCTION(Mix_Quit);
  LIBRARY_FUNCTION(Mix_AllocateChannels);
  LIBRARY_FUNCTION(Mix_LoadWAV_RW);
  LIBRARY_FUNCTION(Mix_FreeChunk);
  LIBRARY_FUNCTION(Mix_GroupAvailable);
  LIBRARY_FUNCTION(Mix_PlayChannelTimed);
  LIBRARY_FUNCTION(Mix_Volume);
  LIBRARY_FUNCTION(Mix_Pause);
  LIBRARY_FUNCTION(Mix_Resume);
  LIBRARY_FUNCTION(Mix_HaltChannel);
  LIBRARY_FUNCTION(Mix_LoadMUS);
  LIBRARY_FUNCTION(Mix_FreeMusic);
  LIBRARY_FUNCTION(Mix_FadeInMusicPos);
  LIBRARY_FUNCTION(Mix_VolumeMusic);
  LIBRARY_FUNCTION(Mix_PauseMusic);
  LIBRARY_FUNCTION(Mix_ResumeMusic);
};

AudioDevice* current = nullptr;

const MixerLibrary& Mixer() { return *LoadLibrary<MixerLibrary>(); }

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.5 is clamped to 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool PlaySilently() {
  Log("No sound: {}", SDL_GetError());
  return false;
}

bool Open(int channels) {
  if (!LoadLibrary<MixerLibrary>()) return false;
  if (Mixer().Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Speakers, BufferSamples) != 0) return PlaySilently();
  Mixer().Mix_AllocateChannels(channels);
  return true;
}

}  // namespace

struct AudioDevice::Stream {
  Mix_Music* Music;

  ~Stream() { Mixer().Mix_FreeMusic(Music); }
};

AudioDevice::AudioDevice() {
  // SDL's subsystems may only be started from the main thread.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    PlaySilently();
    return;
  }
  _opened = std::async(std::launch::async, [] {
    // Asks for 32 channels, 0 to 31, which leaves index 32 of _voices for the stream.
    const bool opened = Open(StreamChannel);
    SDL_TLSCleanup();  // SDL does this only for threads of its own.
    return opened;
  });
  current = this;
}

AudioDevice::~AudioDevice() {
  // No future means that the audio subsystem never started, so there is nothing to undo.
  if (!_opened.valid()) return;
  current = nullptr;
  // Waits for the thread if it is still opening. Music and effects must be freed before the mixer
  // closes.
  if (_opened.get()) {
    _stream.reset();
    for (const auto& [path, effect] : _effects) Mixer().Mix_FreeChunk(effect);
    Mixer().Mix_CloseAudio();
    Mixer().Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
  // A wait of zero seconds only asks, so the caller is not held up by the opening.
  if (!current || current->_opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  return current->_opened.get() ? current : nullptr;
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, const Playback& playback) {
  const int channel = playback.Streamed ? StartStream(clip, playback) : StartEffect(clip, playback);
  // Counted even when nothing plays: the caller gets a voice other than 0 and does not try again
  // each frame.
  ++_lastVoice;
  if (channel != NoChannel) _voices[channel] = _lastVoice;
  return _lastVoice;
}

int AudioDevice::StartStream(const AudioClip& clip, const Playback& playback) {
  _stream.reset(new Stream{Mixer().Mix_LoadMUS(clip.File.c_str())});
  Mixer().Mix_VolumeMusic(MixerVolume(playback.Volume));
  // Music counts plays, so 1 is once; effects below count repeats, so 0 is once.
  if (Mixer().Mix_FadeInMusicPos(_stream->Music, playback.Loop ? -1 : 1, 0, playback.Position) == 0) {
    return StreamChannel;
  }
  LogWarning("Cannot play {}: {}", clip.Path, SDL_GetError());
  return NoChannel;
}

int AudioDevice::StartEffect(const AudioClip& clip, const Playback& playback) {
  // A clip that failed stays in the map as null, so it is neither loaded nor logged again.
  const auto [effect, isNew] = _effects.try_emplace(clip.Path);
  if (isNew) effect->second = Mixer().Mix_LoadWAV_RW(SDL_RWFromFile(clip.File.c_str(), "rb"), SDL_TRUE);
  if (isNew && !effect->second) LogWarning("Cannot play {}: {}", clip.Path, SDL_GetError());

  // With every channel busy, one more sound would not be told from the rest.
  const int channel = effect->second ? Mixer().Mix_GroupAvailable(-1) : NoChannel;
  if (channel == NoChannel) return NoChannel;
  // Set before playing, as a channel keeps the volume of its last sound.
  Mixer().Mix_Volume(channel, MixerVolume(playback.Volume));
  return Mixer().Mix_PlayChannelTimed(channel, effect->second, playback.Loop ? -1 : 0, -1);
}

void AudioDevice::Adjust(Voice voice, float volume, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel == StreamChannel) {
    Mixer().Mix_VolumeMusic(MixerVolume(volume));
    (paused ? Mixer().Mix_PauseMusic : Mixer().Mix_ResumeMusic)();
  } else if (channel != NoChannel) {
    Mixer().Mix_Volume(channel, MixerVolume(volume));
    (paused ? Mixer().Mix_Pause : Mixer().Mix_Resume)(channel);
  }
}

void AudioDevice::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel == NoChannel) return;
  _voices[channel] = 0;
  if (channel == StreamChannel) {
    _stream.reset();
  } else {
    Mixer().Mix_HaltChannel(channel);
  }
}

int AudioDevice::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(_voices, voice);
  // Idle entries hold 0, so a search for voice 0 could find one of them.
  return voice == 0 || found == _voices.end() ? NoChannel : static_cast<int>(found - _voices.begin());
}

}  // namespace engine
