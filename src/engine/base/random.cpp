/*
 * Draws integers and floats from a 64-bit state that each call to `Next` advances.
 */
#include "engine/base/random.h"

namespace engine {

// SplitMix64: the same numbers with every compiler and standard library.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the difference may overflow an int. From -2 to 3 the span is 5 and the
  // results run from -2 to 2.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
  constexpr float Steps = (1 << 24) - 1;
  // The top 24 bits, which a float holds exactly; dividing by the largest such number makes both
  // ends possible.
  return min + (max - min) * (static_cast<float>(Next() >> 40) / Steps);
}

RandomStream& Random::Stream() {
  static RandomStream stream(0);
  return stream;
}

}  // namespace engine
