/*
 * Checks that a picture loaded from the web replaces an image's source only when the request
 * succeeds and the body decodes. The fixture answers the host's requests locally, so the test
 * starts a load, awaits the answers and looks at the source.
 */
#include "core/helpers/utils.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/net/web_client.h"
#include "support/platform_test.h"

namespace tests {
namespace {

class WebPicture : public PlatformTest {
 protected:
  WebPicture() {
    const std::string file = Scratch.Path() / "avatar.png";
    // 3 * 2 pixels of 4 bytes make 24 bytes, and the test knows the picture by this size.
    engine::Bitmap{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 255)}.SavePng(file);
    platform::Web().AnswerLocally(Host, [png = ReadFile(file)](std::string_view path) -> platform::WebResponse {
      // The body is a good picture, so only the status can make this load fail.
      if (path == "/gone") return {404, png, "HTTP status 404"};
      return {200, path == "/avatar" ? png : "rubbish", ""};
    });
  }

  engine::Image& NewImage() {
    return engine::AddWidget<engine::Image>(NewObject().Add<engine::Canvas>(), engine::Fill(), Before);
  }

  const std::string Host = "http://pictures.invalid";
  const engine::Picture Before = "icons/gold";
};

TEST_F(WebPicture, OnlyAPictureThatArrivesWholeReplacesTheOldOne) {
  engine::Image& image = NewImage();
  for (const std::string& url : {Host + "/gone", Host + "/text", std::string("not an address")}) {
    core::Utils::LoadImage(url, image);
    AwaitAnswers();
    EXPECT_EQ(image.Source, Before) << url;
  }

  core::Utils::LoadImage(Host + "/avatar", image);
  AwaitAnswers();
  EXPECT_EQ(image.Source.Size(), engine::Vec2(3, 2));
}

}  // namespace
}  // namespace tests
