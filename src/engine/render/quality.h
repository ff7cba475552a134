// The quality levels: what each spends on anti-aliasing, particles and resolution.
#pragma once

#include <span>
#include <string_view>

namespace engine {

struct QualityLevel {
  std::string_view Name;
  int Samples;          // per pixel
  float ParticleShare;  // of the particles that an effect asks for
  int MaxHeight;        // taller windows are drawn at this many pixels and scaled up
};

class Quality {
 public:
  static std::span<const QualityLevel> Levels();
  static const QualityLevel& Current();
  // False, and no change, when there is no level of that name.
  static bool Select(std::string_view name);
};

}  // namespace engine
