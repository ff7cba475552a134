// A text in a box. It wraps, then shrinks until it fits.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace engine {

class Font;

// Faulty bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// Knows the Latin letters of western Europe.
std::string ToUpper(std::string_view text);

struct TextStyle {
  const Font* Face = nullptr;
  float Size = 28;
  Color Ink = White;
  Align Horizontal = Align::Center;
  Align Vertical = Align::Center;
  bool Wraps = true;
  bool UpperCase = false;
  float LineHeight = 1.25f;  // times the size
  // An outline, which is repeated `ShadowDepth` lower as a hard shadow.
  float OutlineWidth = 0;
  float ShadowDepth = 0;
  Color Outline = Black;

  // Variations on a style, for use in place.
  TextStyle Sized(float size) const { return Changed(&TextStyle::Size, size); }
  TextStyle In(Color ink) const { return Changed(&TextStyle::Ink, ink); }
  TextStyle Left() const { return Changed(&TextStyle::Horizontal, Align::Start); }
  TextStyle Right() const { return Changed(&TextStyle::Horizontal, Align::End); }
  TextStyle Top() const { return Changed(&TextStyle::Vertical, Align::Start); }
  TextStyle OneLine() const { return Changed(&TextStyle::Wraps, false); }
  TextStyle Upper(bool upper = true) const { return Changed(&TextStyle::UpperCase, upper); }

 private:
  template <class T>
  TextStyle Changed(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

class Text : public Widget {
 public:
  Text(Placement place, const TextStyle& style, std::string value = {})
      : Widget(place), Value(std::move(value)), Style(style) {}

  // It does not fit its box even at the smallest size.
  bool Overflows() { return !FitInto(Box().Size()).Fits; }
  // Where its letters stand in the laid-out box: from the capitals' top of the first line to the baseline of the last,
  // as wide as its widest line. Empty for an empty text.
  Rect Inked();
  // The size that it is drawn at, once shrunk to fit.
  float ShownSize() { return FitInto(Box().Size()).Size; }

  std::string Value;
  TextStyle Style;

 private:
  struct Block {
    std::vector<std::u32string> Lines;
    std::vector<float> Widths;
    Vec2 Extent;
    float Size = 0;
    bool Fits = true;
  };

  struct Memo {
    Vec2 Room;
    Block Result;
  };

  Vec2 Measure(float width) override { return FitInto({width, INFINITY}).Extent; }
  void Paint(Painter& painter, const Rect& box) override;
  // Where line `i` of a block fitted into `box` starts on its baseline, `drop` lower for a shadow.
  Vec2 PenOf(const Block& block, const Rect& box, std::size_t i, float drop = 0) const;
  const Block& FitInto(Vec2 room);
  Block Wrap(const std::u32string& text, float size, float width) const;

  // Layout asks the same few questions in every frame.
  std::vector<Memo> _memos;
  std::string _memoValue;
  TextStyle _memoStyle;
};

}  // namespace engine
