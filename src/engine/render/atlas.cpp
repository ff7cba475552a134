/*
 * Finds, or makes on a miss, the place in one shared texture where a glyph, disc or vector picture
 * is stored. A request is rounded into a key and looked up in `_entries`; on a miss it is drawn to
 * a bitmap, given room on a shelf by `Allocate`, and uploaded with its border. Pictures made of
 * pixels bypass the shelves and live in `_ownTextures`. Growing and starting over both call
 * `_beforeReset` first, because queued polygons still point at the old places.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/gl.h"

namespace engine {
namespace {

// The first frame fills less than half of it, so it starts as its upper half and grows once, to the whole, after that
// frame or when it first fills: a texture costs its every byte at once. Entries keep their places, and so their pixels.
constexpr int Side = 2048;
constexpr int FirstHeight = 1024;
constexpr float LargestPicture = 900;

// Sizes are keyed and drawn in quarter pixels, so near-equal requests share an entry: 12.3 becomes
// 49 and is drawn at 12.25.
int Quarters(float value) { return static_cast<int>(std::lround(value * 4)); }

Bitmap DrawDisc(float radius, float thickness) {
  const int half = static_cast<int>(std::ceil(radius + 0.5f));
  Bitmap disc{2 * half, 2 * half};
  for (int y = -half; y < half; ++y) {
    for (int x = -half; x < half; ++x) {
      // The middle rows and columns are stretched into straight edges, so they are measured as straight.
      const auto fromMiddle = [](int at) { return at == 0 || at == -1 ? 0 : at + 0.5f; };
      // The floor of half a pixel keeps tiny discs from coming out too heavy: at radius 0.5 the
      // four pixels each get coverage 0.5, which adds up to a dot one pixel wide.
      const float distance = std::max(std::hypot(fromMiddle(x), fromMiddle(y)), 0.5f);
      const auto within = [distance](float edge) { return std::clamp(edge - distance + 0.5f, 0.f, 1.f); };
      const float coverage = within(radius) - (thickness > 0 ? within(radius - thickness) : 0);
      disc.Pixels.insert(disc.Pixels.end(), 4, static_cast<std::uint8_t>(std::lround(coverage * 255)));
    }
  }
  return disc;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
  return ((std::hash<const void*>()(key.Source) * 8191 + key.A) * 8191 + key.B) * 8191 + key.C;
}

Atlas::Atlas(std::function<void()> beforeReset, std::function<void()> forget)
    : _beforeReset(std::move(beforeReset)), _forget(std::move(forget)), _texture(NewTexture()), _height(FirstHeight) {
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Side, _height);
}

Atlas::~Atlas() {
  glDeleteTextures(1, &_texture);
  for (const auto& [picture, own] : _ownTextures) glDeleteTextures(1, &own.Texture);
}

template <class Make>
Region Atlas::Entry(const Key& key, Make make) {
  if (const auto known = _entries.find(key); known != _entries.end()) return known->second;
  // `Store` may grow the atlas or empty `_entries`, so the slot is looked up only afterwards. A
  // reference taken before could dangle.
  const Region region = Store(make());
  return _entries[key] = region;
}

Region Atlas::Of(const Picture& picture, float pixelWidth) {
  const Picture::Data& data = *picture.Shared();
  if (!data.Svg.empty()) {
    // Limits the longer side, not just the width: a picture of 100 by 200 may be 450 wide, which
    // makes it 900 high.
    const float widest = LargestPicture * std::min(data.Size.x / data.Size.y, 1.f);
    const int width = static_cast<int>(std::lround(std::min(std::max(pixelWidth, 4.f), widest)));
    return Entry({&data, width}, [&] { return GlyphBitmap{picture.RasteriseSvg(width)}; });
  }
  OwnTexture& own = _ownTextures[picture.Shared()];
  if (!own.Texture) own.Texture = NewTexture();
  // Uploads only when the version differs from the last one uploaded. A new entry counts as
  // version 0.
  if (std::exchange(own.Version, data.Version) != data.Version) {
    glBindTexture(GL_TEXTURE_2D, own.Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.Raster.Width, data.Raster.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 data.Raster.Pixels.data());
  }
  return {own.Texture, {Vec2(0), Vec2(1)}, data.Size};
}

Region Atlas::Glyph(const Font& font, char32_t character, float pixelSize, float shift, float spread) {
  const int size = Quarters(pixelSize), phase = Quarters(shift), fat = Quarters(spread);
  // Spread and shift share one number, which stays unambiguous while the phases span fewer than
  // eight quarters. Spread 1 and shift 0.5 give 4 * 8 + 2 = 34.
  return Entry({&font, static_cast<int>(character), size, fat * 8 + phase},
               [&] { return font.Rasterise(character, size / 4.f, phase / 4.f, fat / 4.f); });
}

Region Atlas::Disc(float radius, float thickness) {
  const int outer = Quarters(radius), band = Quarters(thickness);
  return Entry({nullptr, outer, band}, [&] { return GlyphBitmap{DrawDisc(outer / 4.f, band / 4.f)}; });
}

Region Atlas::Solid() {
  Region region = Disc(3);
  // Both corners collapse onto the middle of the disc, where the four nearest pixels have full
  // coverage, so every sample is white.
  region.Uv = {region.Uv.Center(), region.Uv.Center()};
  return region;
}

void Atlas::DropUnused() {
  std::erase_if(_ownTextures, [](const auto& entry) {
    if (entry.first.use_count() > 1) return false;
    glDeleteTextures(1, &entry.second.Texture);
    return true;
  });
}

Region Atlas::Store(const GlyphBitmap& entry) {
  const Bitmap& source = entry.Coverage;
  // A blank or oversized bitmap takes no room and yields a region without size. `Entry` still
  // remembers it, so it is not drawn again.
  if (source.Pixels.empty() || std::max(source.Width, source.Height) > Side - 2) return {_texture};

  // A clear border keeps neighbours from bleeding in.
  const int width = source.Width + 2, height = source.Height + 2;
  std::vector<std::uint8_t> padded(width * height * 4);
  for (int y = 0; y < source.Height; ++y) {
    std::memcpy(&padded[((y + 1) * width + 1) * 4], &source.Pixels[y * source.Width * 4], source.Width * 4);
  }
  // This may replace `_texture` and change `_height`, so both are read only after it.
  const glm::ivec2 at = Allocate(width, height);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());

  const Vec2 corner = Vec2(at) + 1.f, size(source.Width, source.Height);
  const Vec2 sides(Side, _height);
  return {_texture, {corner / sides, (corner + size) / sides}, size, entry.Offset};
}

glm::ivec2 Atlas::Allocate(int width, int height) {
  for (Shelf& shelf : _shelves) {
    // A shelf also refuses entries far lower than itself, to waste little height: one of 24 takes
    // heights from 11 to 24.
    const bool suits = height <= shelf.Height && height * 3 / 2 + 8 >= shelf.Height;
    if (suits && shelf.Used + width <= Side) return {std::exchange(shelf.Used, shelf.Used + width), shelf.Top};
  }
  const int shelfHeight = std::min((height + 7) / 8 * 8, Side);
  int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
  if (top + shelfHeight > _height) Grow();
  if (top + shelfHeight > _height) {
    // Queued polygons must be drawn before their places are given away. The old pixels can stay,
    // as each upload brings its own clear border.
    _beforeReset();
    _shelves.clear();
    _entries.clear();
    top = 0;
  }
  _shelves.push_back({top, shelfHeight, width});
  return {0, top};
}

void Atlas::Grow() {
  if (_height == Side) return;
  _beforeReset();
  // Only what the shelves hold is kept aside, so that the old texture is gone before the new one takes its memory; the
  // graphics driver frees it once nothing that was drawn from it waits to be drawn.
  glFinish();
  GLint drawnInto = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawnInto);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  std::vector<std::vector<std::uint8_t>> held(_shelves.size());
  for (std::size_t i = 0; i < _shelves.size(); ++i) {
    const Shelf& shelf = _shelves[i];
    held[i].resize(static_cast<std::size_t>(shelf.Used) * shelf.Height * 4);
    glReadPixels(0, shelf.Top, shelf.Used, shelf.Height, GL_RGBA, GL_UNSIGNED_BYTE, held[i].data());
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &_texture);
  _forget();

  const int oldHeight = std::exchange(_height, Side);
  _texture = NewTexture();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Side, _height);
  for (std::size_t i = 0; i < _shelves.size(); ++i) {
    const Shelf& shelf = _shelves[i];
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, shelf.Top, shelf.Used, shelf.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    held[i].data());
  }

  // Heights of powers of two keep the entries' corners exact.
  const Vec2 shrink(1, static_cast<float>(oldHeight) / static_cast<float>(_height));
  // Places in pixels stay, but their share of the height shrinks: 0.5 of 1024 becomes 0.25 of
  // 2048. Regions returned earlier are copies and are not updated.
  for (auto& [key, region] : _entries) {
    region.Texture = _texture;
    region.Uv = {region.Uv.Min * shrink, region.Uv.Max * shrink};
  }
}

}  // namespace engine
