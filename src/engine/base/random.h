// The game's one stream of random numbers, seeded by the engine's `TimeSource`: the same seed and input repeat a run.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// A small generator of its own, for effects whose draws must not depend on, or disturb, the game's stream.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  // From `min` to `max`, both possible.
  float Range(float min, float max);

 private:
  std::uint64_t _state;
};

class Random {
 public:
  static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

  static int Range(int min, int max) { return Stream().Range(min, max); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static float Value() { return Range(0.f, 1.f); }

  // One element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  static void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[Range(0, last + 1)]);
    }
  }

 private:
  static RandomStream& Stream();
};

}  // namespace engine
