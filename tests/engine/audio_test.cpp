/*
 * Plays a clip half a second long and checks how sources, one-shots and the mixer follow time. The
 * engine's time is moved by running frames, so most checks need no waiting. The last test opens a
 * device that writes to a file and reads the samples back, and there real time has to pass as
 * well.
 */
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace engine {
namespace {

class AudioTest : public tests::EngineTest {
 protected:
  // The members declared below are initialized before this body runs.
  AudioTest() { Source.Clip = HalfSecond; }
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  AudioClipPtr HalfSecond = AudioClip::Load(tests::Fixture("sounds/half_second"));
  AudioSource& Source = NewObject().Add<AudioSource>();
};

TEST_F(AudioTest, ASilentSourceKeepsRealTime) {
  // Set before the device is made, because SDL reads the variable when it opens audio.
  setenv("SDL_AUDIODRIVER", "none", true);
  const AudioDevice absent;
  // Game time stands still from here, so whatever the source plays, it plays by real time.
  Time::SetScale(0);
  Source.Play();
  RunFor(0.4);
  Source.Pause();
  RunFor(1);
  EXPECT_FALSE(Source.IsPlaying());
  Source.Resume();
  // 0.4 s and 0.05 s make 0.45 of the clip's 0.5 s, as the paused second does not count. The next
  // 0.1 s takes it past the end.
  RunFor(0.05);
  EXPECT_TRUE(Source.IsPlaying());
  RunFor(0.1);
  EXPECT_FALSE(Source.IsPlaying());

  Source.Loop = true;
  Source.Play();
  RunFor(2);
  EXPECT_TRUE(Source.IsPlaying());
  Source.SetActive(false);
  EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndAMissingClipPlaysNothing) {
  Source.PlayOneShot(HalfSecond);
  RunFor(0.3);
  Source.PlayOneShot(HalfSecond);
  Source.PlayOneShot(AudioClip::Load("sounds/FX/absent"));
  EXPECT_EQ(Source.OneShots().size(), 2u);
  RunFor(0.3);
  // At 0.6 s the first shot is over and the second is 0.3 s in.
  EXPECT_EQ(Source.OneShots().size(), 1u);
}

TEST_F(AudioTest, AnInterruptedTransitionGoesOnFromWhereItWas) {
  AudioMixer::TransitionTo({.Music = 0}, 1);
  RunFor(0.5);
  AudioMixer::TransitionTo({.Effects = 0}, 1);
  RunFor(0.5);
  // Music fell from 1 to 0.5, then went half of the way back to 1.
  EXPECT_NEAR(AudioMixer::Volume(MixerGroup::Music), 0.75, 0.01);
  EXPECT_NEAR(AudioMixer::Volume(MixerGroup::Effects), 0.5, 0.01);
}

// SDL's "disk" driver writes what the speakers would get to a file.
TEST_F(AudioTest, EachGroupReachesTheDeviceUntilItsSnapshotOrTheBackgroundSilencesIt) {
  const tests::ScratchFolder scratch;
  const auto output = scratch.Path() / "output.raw";
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), true);
  setenv("SDL_DISKAUDIODELAY", "2", true);
  const AudioDevice device;

  const auto becomes = [&](bool audible) {
    constexpr size_t Tail = 8192;
    // Ten seconds at the least before it gives up.
    for (int attempt = 0; attempt < 2000; ++attempt) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Only the newest samples: the file grows by a few hundred kilobytes a second.
      std::ifstream in(output, std::ios::binary | std::ios::ate);
      if (!in || in.tellg() <= std::streamoff{Tail}) continue;
      in.seekg(-std::streamoff{Tail}, std::ios::end);
      std::string samples(Tail, '\0');
      in.read(samples.data(), Tail);
      // One nonzero byte makes the tail audible. Silence needs all 8192 to be zero, so older sound
      // must first be pushed out of it.
      if ((samples.find_first_not_of('\0') != samples.npos) == audible) return true;
    }
    return false;
  };

  Source.Loop = true;
  for (const MixerGroup group : {MixerGroup::Music, MixerGroup::Effects}) {
    Source.Group = group;
    Source.Play();
    ASSERT_TRUE(becomes(true));
    AudioMixer::TransitionTo(group == MixerGroup::Music ? MixerSnapshot{.Music = 0} : MixerSnapshot{.Effects = 0}, 0);
    ASSERT_TRUE(becomes(false));
    AudioMixer::TransitionTo({}, 0);
    ASSERT_TRUE(becomes(true));
    Engine.SetInBackground(true);
    ASSERT_TRUE(becomes(false));
    Engine.SetInBackground(false);
    ASSERT_TRUE(becomes(true));
    Source.Stop();
    ASSERT_TRUE(becomes(false));
  }
}

}  // namespace
}  // namespace engine
