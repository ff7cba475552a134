/*
 * Measures and rasterises glyphs through FreeType. Load makes one Font for each path; Advance
 * reads unscaled design units, while Rasterise sets the pixel size anew on each call. Both load
 * into the face's one glyph slot, so calls on the same Font must not overlap.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>

#include "engine/base/errors.h"

namespace engine {
namespace {

// FreeType takes sizes and distances in 64ths of a pixel, so 1.5 pixels are 96.
constexpr float SubPixels = 64;

// Lives as long as the process, like the fonts made from it.
FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

// Swaps the glyph for its outer border and frees the old one, hence the reference.
void Fatten(FT_Glyph& glyph, float spread) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(Library(), &stroker);
  FT_Stroker_Set(stroker, std::lround(spread * SubPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

const Font& Font::Load(const std::string& path) {
  static std::map<std::string, Font> fonts;
  // The Font is built in place, only for a new path, and map nodes never move, so the references
  // handed out stay valid.
  return fonts.try_emplace(path, path).first->second;
}

Font::Font(const std::string& path) {
  if (FT_New_Face(Library(), path.c_str(), 0, &_face)) throw FatalError("missing font: " + path);
  FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
  // In ems: an H of 1400 units in a face of 2000 to the em gives 0.7.
  _capHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
}

Font::~Font() { FT_Done_Face(_face); }

unsigned Font::GlyphOf(char32_t character) const {
  // Both unbreakable spaces use the plain space's glyph, so a face without them does not show its
  // missing-character box.
  const bool unbreakableSpace = character == U'\u00A0' || character == U'\u202F';
  return FT_Get_Char_Index(_face, unbreakableSpace ? U' ' : character);
}

float Font::Advance(char32_t character) const {
  // The 0 stored first remains if the glyph fails to load, and is not tried again.
  const auto [entry, isNew] = _advances.try_emplace(character, 0.f);
  if (isNew && !FT_Load_Glyph(_face, GlyphOf(character), FT_LOAD_NO_SCALE)) {
    entry->second = static_cast<float>(_face->glyph->metrics.horiAdvance) / _face->units_per_EM;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, float pixelSize, float shift, float spread) const {
  FT_Glyph glyph = nullptr;
  // At 72 dots an inch a point is a pixel. Embedded bitmaps are refused because the shift and the
  // stroker work on outlines.
  if (FT_Set_Char_Size(_face, 0, std::lround(pixelSize * SubPixels), 72, 72) ||
      FT_Load_Glyph(_face, GlyphOf(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  FT_Outline_Translate(&_face->glyph->outline, std::lround(shift * SubPixels), 0);
  if (FT_Get_Glyph(_face->glyph, &glyph)) return {};
  if (spread > 0) Fatten(glyph, spread);

  GlyphBitmap result;
  // Success replaces the glyph with its bitmap and failure keeps it; either way the one
  // FT_Done_Glyph below frees it.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& source = drawn->bitmap;
    // FreeType's top counts upwards from the baseline, the offset downwards.
    result = {{static_cast<int>(source.width), static_cast<int>(source.rows)}, Vec2(drawn->left, -drawn->top)};
    for (unsigned y = 0; y < source.rows; ++y) {
      for (unsigned x = 0; x < source.width; ++x) {
        result.Coverage.Pixels.insert(result.Coverage.Pixels.end(), 4, source.buffer[y * source.pitch + x]);
      }
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace engine
