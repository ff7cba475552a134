// A typeface: measures for layout and glyph pictures for drawing. Measures are in ems and do not depend on the size.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/picture.h"

struct FT_FaceRec_;

namespace engine {

struct GlyphBitmap {
  Bitmap Coverage;  // white, premultiplied
  Vec2 Offset;      // from the pen on the baseline to the top left, in pixels
};

class Font {
 public:
  // Loaded once and kept. A file that cannot be read is a `FatalError`.
  static const Font& Load(const std::string& path);

  explicit Font(const std::string& path);
  Font(const Font&) = delete;
  ~Font();

  float Advance(char32_t character) const;
  float CapHeight() const { return _capHeight; }

  // `shift` moves the glyph right by part of a pixel; `spread` fattens it all round, for outlines.
  GlyphBitmap Rasterise(char32_t character, float pixelSize, float shift, float spread) const;

 private:
  unsigned GlyphOf(char32_t character) const;

  FT_FaceRec_* _face = nullptr;
  float _capHeight = 0;
  mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine
