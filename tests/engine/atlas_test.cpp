// The atlas on the graphics driver, in a window of the offscreen kind.
#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/gl.h"
#include "engine/window/window.h"
#include "support/leaks_not_counted.h"

namespace tests {
namespace {

using engine::Region;

class AtlasTest : public testing::Test {
 protected:
  // The pixels of an entry, read back from the texture that it is in.
  static std::vector<std::uint8_t> PixelsOf(const Region& region) {
    const engine::Vec2 side = region.Size / region.Uv.Size();
    const glm::ivec2 corner = glm::round(region.Uv.Min * side), size = region.Size;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.Texture, 0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y * 4));
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
  }

  // Rings of every size and band in turn, each a new entry, until `done` says so; at most as many as fill the atlas
  // several times over.
  Region FillUntil(const std::function<bool(const Region&)>& done) {
    for (; made < 40'000; ++made) {
      const Region ring = atlas.Disc(12 + static_cast<float>(made % 200) / 4, 1 + static_cast<float>(made / 200) / 4);
      if (done(ring)) return ring;
    }
    ADD_FAILURE() << "it never did";
    return {};
  }

  // The graphics driver's own allocations last until it is unloaded.
  LeaksNotCounted driverOpening;
  engine::Window window{"Atlas", {64, 64}, engine::Window::Kind::Offscreen};
  int resets = 0;
  engine::Atlas atlas{[this] { ++resets; }, [] {}};
  int made = 0;
};

TEST_F(AtlasTest, GrowsOnceKeepingItsEntriesThenStartsOverWhenFull) {
  const Region first = atlas.Disc(9.5f);
  const auto pixels = PixelsOf(first);

  const Region grown = FillUntil([&](const Region& ring) { return ring.Texture != first.Texture; });
  EXPECT_EQ(resets, 1);
  // The old entries are in the new texture, with the same pixels, and made no new entry.
  const Region again = atlas.Disc(9.5f);
  EXPECT_EQ(again.Texture, grown.Texture);
  EXPECT_EQ(again.Size, first.Size);
  EXPECT_EQ(PixelsOf(again), pixels);
  EXPECT_FLOAT_EQ(again.Uv.Size().x, first.Uv.Size().x);
  EXPECT_LT(again.Uv.Size().y, first.Uv.Size().y);

  // Full at its full size, it starts over in the same texture.
  FillUntil([&](const Region&) { return resets == 2; });
  const Region anew = atlas.Disc(9.5f);
  EXPECT_EQ(anew.Texture, grown.Texture);
  EXPECT_EQ(PixelsOf(anew), pixels);
}

}  // namespace
}  // namespace tests
