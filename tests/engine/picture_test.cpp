// Pictures rasterised ahead, on other threads, for the launch's first frame.
#include <gmock/gmock.h>

#include "engine/render/picture.h"

namespace tests {
namespace {

using engine::Picture;
using engine::SvgRequest;

TEST(PictureTest, APreparedPictureHasThePixelsItWouldHaveAndNotesWhatWasAskedFor) {
  const Picture logo("logo");
  const engine::Bitmap direct = logo.RasteriseSvg(120);
  // A name that is no picture is left out; what nobody asks for is dropped.
  Picture::Prepare(std::vector<SvgRequest>{{"no/such/picture", 50}, {"logo", 120}, {"logo", 64}});
  Picture::Record(true);
  const engine::Bitmap prepared = logo.RasteriseSvg(120);
  Picture::Record(false);
  Picture::DropPrepared();
  EXPECT_EQ(prepared.Width, direct.Width);
  EXPECT_EQ(prepared.Height, direct.Height);
  EXPECT_TRUE(prepared.Pixels == direct.Pixels);
  EXPECT_EQ(Picture::Recorded(), (std::vector<SvgRequest>{{"logo", 120}}));
  // Once taken, it is made afresh.
  EXPECT_TRUE(logo.RasteriseSvg(120).Pixels == direct.Pixels);
}

}  // namespace
}  // namespace tests
