/*
 * Builds the text styles and surfaces that screens use. Two private helpers fix typeface and line
 * height, and the named styles vary the size, ink, capitals and wrapping.
 */
#include "look/theme.h"

#include "engine/render/font.h"

namespace look {
namespace {

using engine::Font;
using engine::ShapeStyle;
using engine::TextStyle;

TextStyle Display(float size) {
  // The static loads the font once, on first use, and every later style points to that same font.
  static const Font& font = Font::Load(TITLE_FONT_FILE);
  return {.Face = &font, .Size = size, .Ink = Ink, .LineHeight = 1.08f, .Outline = Ink};
}

TextStyle Reading(float size) {
  static const Font& font = Font::Load(BODY_FONT_FILE);
  return {.Face = &font, .Size = size, .Ink = Ink, .LineHeight = 1.3f, .Outline = Ink};
}

}  // namespace

TextStyle Banner() {
  TextStyle style = Display(66).In(Paper).Upper();
  style.OutlineWidth = 4;
  style.ShadowDepth = 5;
  return style;
}

TextStyle Heading() { return Display(50); }
TextStyle Subheading() { return Display(36); }
TextStyle Number() { return Display(38).OneLine(); }
TextStyle Body() { return Reading(29); }
TextStyle Small() { return Reading(23); }
TextStyle Caption() { return Display(23).In(Slate).Upper().OneLine(); }

ShapeStyle Card(Color fill) { return {fill, 26, Outline, Ink, 8, Ink.Faded(0.85f)}; }
ShapeStyle Tile(Color fill) { return {fill, 18}; }
ShapeStyle Pill(Color fill) { return {fill, 999, 3, Ink}; }
ShapeStyle Slot() { return {Ink, 18, 3, Indigo}; }
ShapeStyle Glass() { return {Ink.Faded(0.62f), 18}; }

std::string Grouped(long long number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so positions still to come stay valid: 1234567 gets a space at 4, then
  // at 1. Stopping at the first digit keeps -123 from becoming "- 123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, " ");
  return text;
}

}  // namespace look
