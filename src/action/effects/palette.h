// The colours of light and fire in the world: the theme's own, and the few that only effects need.
#pragma once

#include "look/theme.h"

namespace action::palette {

using look::Blue;
using look::Gold;
using look::Ice;
using look::Lime;
using look::Red;
using look::Teal;
using look::Violet;

inline constexpr engine::Color Fire = look::Orange;
inline constexpr engine::Color Hostile = look::Pink;
inline constexpr engine::Color Wreck = look::Purple;
inline constexpr engine::Color Grid = look::Mist;
inline constexpr engine::Color Cyan = engine::Color::Hex(0x4FE3FF);
inline constexpr engine::Color Rock = engine::Color::Hex(0x8D82AE);
inline constexpr engine::Color Smoke = engine::Color::Hex(0x4B4470);
// Multiplies the paint of an enemy that a pulse has put out of action.
inline constexpr engine::Color Stunned = engine::Color::Hex(0x8FD0FF);

}  // namespace action::palette
