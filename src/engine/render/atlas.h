// One texture that holds every picture, glyph and rounded corner at the size it is drawn at, so that a whole screen is
// one batch. Entries are made on first use. It starts at half its full height and grows once, keeping its
// entries, when it first fills or when told to; when it is full at its full height it starts over.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/picture.h"

namespace engine {

struct Region {
  unsigned Texture = 0;
  Rect Uv;
  Vec2 Size;    // in pixels
  Vec2 Offset;  // of a glyph, from its pen
};

class Atlas {
 public:
  // `beforeReset` must draw whatever still uses the old entries; it is called when the atlas grows, too. `forget`
  // must make the graphics driver let go of a deleted texture, which it holds until a draw binds others instead.
  Atlas(std::function<void()> beforeReset, std::function<void()> forget);
  ~Atlas();

  // A picture made from pixels gets a texture of its own.
  Region Of(const Picture& picture, float pixelWidth);
  Region Glyph(const Font& font, char32_t character, float pixelSize, float shift, float spread);
  // A white disc with a clear margin; a ring when `thickness` is above 0.
  Region Disc(float radius, float thickness = 0);
  // Plain white.
  Region Solid();

  // Frees the textures of pictures that nobody holds any more.
  void DropUnused();
  // Takes its full size now, unless it has. The launch calls it right after its first frame, so that no later scene
  // waits for it.
  void Grow();

 private:
  struct Key {
    const void* Source;
    int A;
    int B;
    int C;
    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  struct Shelf {
    int Top;
    int Height;
    int Used;
  };

  struct OwnTexture {
    unsigned Texture = 0;
    unsigned Version = 0;
  };

  template <class Make>
  Region Entry(const Key& key, Make make);
  Region Store(const GlyphBitmap& entry);
  glm::ivec2 Allocate(int width, int height);

  std::function<void()> _beforeReset;
  std::function<void()> _forget;
  unsigned _texture;
  int _height;
  std::vector<Shelf> _shelves;
  std::unordered_map<Key, Region, KeyHash> _entries;
  std::map<std::shared_ptr<Picture::Data>, OwnTexture> _ownTextures;
};

}  // namespace engine
