// The volumes of the groups that audio sources play through. They move from snapshot to snapshot on real time.
#pragma once

namespace engine {

enum class MixerGroup { Effects, Music };

// A volume from 0 to 1 for each group.
struct MixerSnapshot {
  float Music = 1;
  float Effects = 1;

  bool operator==(const MixerSnapshot&) const = default;
};

class AudioMixer {
 public:
  // Starts from the volumes of this moment, also in the middle of another transition.
  static void TransitionTo(MixerSnapshot snapshot, float seconds);
  // The snapshot that is in force or being approached.
  static MixerSnapshot Target();
  static float Volume(MixerGroup group);
};

}  // namespace engine
