// The sound card. The program makes one once its first frame is up; it opens in the background. Without one, or where
// it cannot be opened, the game is silent and otherwise the same. Game code plays through AudioSource.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

struct AudioClip;

class AudioDevice {
 public:
  // One playing of a clip. It may be used after the sound has ended or was never heard; 0 is no voice.
  using Voice = std::uint64_t;

  struct Playback {
    bool Loop = false;
    // Decoded bit by bit, from `Position` on. There is one stream: a second one ends the first.
    bool Streamed = false;
    float Position = 0;
    float Volume = 1;
  };

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Null until a device is open.
  static AudioDevice* Current();

  Voice Start(const AudioClip& clip, const Playback& playback);
  void Adjust(Voice voice, float volume, bool paused);
  void Stop(Voice voice);

 private:
  struct Stream;

  // The last channel stands for the stream.
  static constexpr int StreamChannel = 32;

  int StartStream(const AudioClip& clip, const Playback& playback);
  int StartEffect(const AudioClip& clip, const Playback& playback);
  int ChannelOf(Voice voice) const;

  std::shared_future<bool> _opened;
  std::array<Voice, StreamChannel + 1> _voices{};  // By channel.
  std::map<std::string, Mix_Chunk*> _effects;
  std::unique_ptr<Stream> _stream;
  Voice _lastVoice = 0;
};

}  // namespace engine
