// The game's colours, type and surfaces: paper cards with an ink outline and a hard shadow, over deep space.
// Screens take every colour and type size from here.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace look {

using engine::Color;

inline constexpr Color Ink = Color::Hex(0x14132B);
inline constexpr Color Paper = Color::Hex(0xFBF3E4);
inline constexpr Color Sand = Color::Hex(0xE8DAC0);
inline constexpr Color Red = Color::Hex(0xEF3E36);
inline constexpr Color Gold = Color::Hex(0xFFC233);
inline constexpr Color Lime = Color::Hex(0x9DFF00);
inline constexpr Color Ice = Color::Hex(0xC9FDFF);
inline constexpr Color Teal = Color::Hex(0x22C3B5);
inline constexpr Color Violet = Color::Hex(0x7B5CF0);
inline constexpr Color Blue = Color::Hex(0x3D8BFF);
inline constexpr Color Orange = Color::Hex(0xFF8A3D);
// Hostile things.
inline constexpr Color Purple = Color::Hex(0x8E3BD6);
inline constexpr Color Pink = Color::Hex(0xFF3D9A);
// Dark panels and their rims.
inline constexpr Color Night = Color::Hex(0x1E1B4B);
inline constexpr Color Indigo = Color::Hex(0x454396);
// Quiet text on paper and on the dark, and gains written on paper.
inline constexpr Color Slate = Color::Hex(0x6A678F);
inline constexpr Color Mist = Color::Hex(0xA9A6DD);
inline constexpr Color DeepTeal = Color::Hex(0x0E8F85);

inline constexpr float Margin = 24;
inline constexpr float Gap = 16;
inline constexpr float Outline = 3.5f;
inline constexpr float ButtonHeight = 96;
// Nothing to tap is smaller.
inline constexpr float SmallestTarget = 64;

// Type, largest first. All is centred and in ink, for paper; add `.In(Paper)` on the dark.
engine::TextStyle Banner();   // over the sky: paper capitals with an ink outline
engine::TextStyle Heading();  // of a dialog or a card
engine::TextStyle Subheading();
engine::TextStyle Number();
engine::TextStyle Body();
engine::TextStyle Small();
engine::TextStyle Caption();  // small slate capitals over a value

// Surfaces.
engine::ShapeStyle Card(Color fill = Paper);  // outlined, with a shadow
engine::ShapeStyle Tile(Color fill = Sand);   // flat, lying on a card
engine::ShapeStyle Pill(Color fill = Gold);   // outlined and fully round
engine::ShapeStyle Slot();                    // dark with an indigo rim: counters, empty places
engine::ShapeStyle Glass();                   // see-through, behind text over the world

// "12 345".
std::string Grouped(long long number);

}  // namespace look
