/*
 * Keeps one transition for both groups and works out a volume from the clock whenever it is asked,
 * so nothing needs to run each frame.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/shutdown.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct Transition {
  MixerSnapshot From;
  MixerSnapshot To;
  double StartedAt = 0;
  float Seconds = 0;
};

Transition transition;
const OnShutdown forget([] { transition = {}; });

}  // namespace

void AudioMixer::TransitionTo(MixerSnapshot snapshot, float seconds) {
  // Read before the assignment, since Volume works from the old transition.
  const MixerSnapshot now{.Music = Volume(MixerGroup::Music), .Effects = Volume(MixerGroup::Effects)};
  transition = {now, snapshot, Time::Now(Clock::Real), seconds};
}

MixerSnapshot AudioMixer::Target() { return transition.To; }

float AudioMixer::Volume(MixerGroup group) {
  const auto volume = group == MixerGroup::Music ? &MixerSnapshot::Music : &MixerSnapshot::Effects;
  const auto passed = static_cast<float>(Time::Now(Clock::Real) - transition.StartedAt);
  // Also covers a change in 0 seconds, which would divide by zero below. From 1 to 0 in 2 seconds,
  // 0.5 seconds in gives 0.75.
  if (passed >= transition.Seconds) return transition.To.*volume;
  return std::lerp(transition.From.*volume, transition.To.*volume, passed / transition.Seconds);
}

}  // namespace engine
