// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Shifts bind tighter than `&`: 0xFF8000 gives 255, 128 and 0. Bits above the lowest 24 are
  // ignored and the colour is opaque.
  static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  // Scales the alpha where `WithAlpha` replaces it: 0.5 faded by 0.5 is 0.25.
  constexpr Color Faded(float factor) const { return {R, G, B, A * factor}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// `t` is not clamped: beyond 0 to 1 the channels extrapolate.
constexpr Color Mix(Color from, Color to, float t) {
  return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
          from.A + (to.A - from.A) * t};
}

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
// White without alpha, so that mixing it with `White` changes only the alpha.
inline constexpr Color Clear{1, 1, 1, 0};

}  // namespace engine
