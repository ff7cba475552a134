// The device's programs, linked from what an earlier run saved, and its rehearsal aside, in a window of the offscreen
// kind.
#include <gmock/gmock.h>

#include <atomic>

#include "engine/render/device.h"
#include "engine/window/window.h"
#include "support/leaks.h"

namespace tests {
namespace {

constexpr int Side = 16;

class RenderDeviceTest : public testing::Test {
 protected:
  // A plain square and a textured disc, read back from the window.
  static std::vector<std::uint8_t> Drawn(engine::Device& device) {
    device.BeginFrame({Side, Side});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto square = [&](unsigned texture, engine::Rect place, engine::Rect uv, engine::Color color) {
      const engine::Vec4 paint = engine::ToPaint(color);
      const engine::Vertex corners[] = {{{place.Min, 0}, uv.Min, paint},
                                        {{place.Max.x, place.Min.y, 0}, {uv.Max.x, uv.Min.y}, paint},
                                        {{place.Max, 0}, uv.Max, paint},
                                        {{place.Min.x, place.Max.y, 0}, {uv.Min.x, uv.Max.y}, paint}};
      device.AddPolygon(texture, corners);
    };
    square(0, {{0, 0}, {Side, Side / 2}}, {}, {0.2f, 0.6f, 1, 1});
    const engine::Region disc = device.Pictures.Disc(5);
    square(disc.Texture, {{0, Side / 2}, {Side, Side}}, disc.Uv, {1, 0.5f, 0, 0.8f});
    device.Flush();
    std::vector<std::uint8_t> pixels(Side * Side * 4);
    glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  LeaksNotCounted driversOwn;
  engine::Window window{"Device", {Side, Side}, engine::Window::Kind::Offscreen};
};

TEST_F(RenderDeviceTest, ALaterRunLinksFromTheSavedBinariesAndDrawsTheSame) {
  std::string saved;
  std::vector<std::uint8_t> compiled;
  {
    engine::Device first;
    compiled = Drawn(first);
    ASSERT_TRUE(first.ProgramsToSave());
    saved = *first.ProgramsToSave();
  }
  engine::Device later(saved);
  EXPECT_EQ(later.ProgramsToSave(), std::nullopt);
  EXPECT_EQ(Drawn(later), compiled);
}

TEST_F(RenderDeviceTest, CompilesAnewWhatWasSavedBadly) {
  std::string saved;
  std::vector<std::uint8_t> compiled;
  {
    engine::Device first;
    compiled = Drawn(first);
    saved = first.ProgramsToSave().value();
  }
  std::string spoilt = saved;
  for (std::size_t i = 16; i < spoilt.size(); i += 7) spoilt[i] = static_cast<char>(~spoilt[i]);
  for (const std::string& bad : {std::string("not a binary at all"), saved.substr(0, saved.size() / 2), spoilt}) {
    engine::Device device(bad);
    EXPECT_EQ(Drawn(device), compiled);
    // What it saves now is whole again.
    ASSERT_TRUE(device.ProgramsToSave());
    EXPECT_EQ(engine::Device(*device.ProgramsToSave()).ProgramsToSave(), std::nullopt);
  }
}

// Each part runs in a context of its own, which the rehearsal's draws leave without a fault; the window's context is
// left as it was, and draws as before.
TEST_F(RenderDeviceTest, ARehearsalAsideRunsEveryPartInAContextOfItsOwn) {
  constexpr int Parts = 3;
  engine::Device device;
  const std::vector<std::uint8_t> before = Drawn(device);
  std::atomic<int> rehearsed = 0, faults = 0;
  std::vector<std::thread::id> threads(Parts);
  window.RunAside(Parts, [&](int part) {
    threads[part] = std::this_thread::get_id();
    if (glGetString(GL_VERSION) == nullptr) ++faults;
    engine::Device::Rehearse(part, Parts);
    if (glGetError() != GL_NO_ERROR) ++faults;
    ++rehearsed;
  });
  EXPECT_EQ(rehearsed, Parts);
  EXPECT_EQ(faults, 0);
  std::ranges::sort(threads);
  EXPECT_EQ(std::ranges::adjacent_find(threads), threads.end());
  EXPECT_EQ(std::ranges::count(threads, std::this_thread::get_id()), 0);
  EXPECT_EQ(Drawn(device), before);
}

}  // namespace
}  // namespace tests
