/*
 * Plays video files through the player widget and checks its events, its timing and the picture it
 * shows. Opening goes on in the background, so a test prepares a video, waits for the opening and
 * then reads the results. The clip's colour changes each second, which lets a single pixel tell
 * the position.
 */
#include <gmock/gmock.h>

#include "engine/base/mailbox.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace engine {
namespace {

using testing::ElementsAre;

class VideoTest : public tests::EngineTest {
 protected:
  VideoTest() {
    Player.Prepared.Subscribe(Player, [this] { Events.push_back("prepared"); });
    Player.Failed.Subscribe(Player, [this] { Events.push_back("failed"); });
    Player.Finished.Subscribe(Player, [this] { Events.push_back("finished"); });
  }

  // The outcome of the opening arrives by mail, which a frame delivers, so the frame has to come
  // after the wait.
  void AwaitOpening() {
    Mailbox::WaitUntilIdle();
    RunFrames();
  }

  // 'r', 'g' or 'b' by the strongest channel of the first pixel; '-' without a picture.
  char Shown() {
    // Done first because a caller may look without having run a frame since the position changed,
    // as after the replay that ends the first test.
    Player.ShowPosition();
    if (!Player.Source) return '-';
    const auto pixel = Player.Source.Shared()->Raster.Pixels.begin();
    // The offset of the largest of three bytes, 0 to 2, indexes the string; on a tie the first
    // wins. The range ends before alpha.
    return "rgb"[std::max_element(pixel, pixel + 3) - pixel];
  }

  // Kept without an ending, as PrepareClip takes it; reading the file itself needs .mp4 added.
  const std::string Clip = tests::Fixture("video/red_green_blue");  // A second of each.
  VideoPlayer& Player = AddWidget<VideoPlayer>(NewObject().Add<Canvas>(), Fill());
  std::vector<std::string> Events;
};

TEST_F(VideoTest, PlaysOnRealTimeAndFinishesOnce) {
  // Game time stands still, so progress has to come from real time.
  Time::SetScale(0);
  ASSERT_TRUE(Player.PrepareClip(Clip));
  EXPECT_FALSE(Player.PrepareClip("video/absent"));
  AwaitOpening();
  EXPECT_NEAR(Player.Length(), 3, 0.01);
  EXPECT_EQ(Shown(), '-');

  Player.Play();
  RunFor(0.9);
  EXPECT_EQ(Shown(), 'r');
  Player.Pause();
  // Longer than the whole clip, so a pause that failed to hold would show. Playing goes on from
  // 0.9, and 0.2 more makes 1.1, which is green.
  RunFor(5);
  Player.Play();
  RunFor(0.2);
  EXPECT_EQ(Shown(), 'g');
  RunFor(5);
  EXPECT_EQ(Shown(), 'b');
  EXPECT_FALSE(Player.IsPlaying());
  EXPECT_THAT(Events, ElementsAre("prepared", "finished"));

  Player.Play();
  EXPECT_EQ(Shown(), 'r');
}

TEST_F(VideoTest, LoopsTheLatestVideoAskedFor) {
  Player.Loop = true;
  // Overtaken by the next request, so its failure must not be reported.
  Player.PrepareFile("absent.mp4");
  Player.PrepareClip(Clip);
  Player.Play();
  AwaitOpening();
  RunFor(2.5);
  EXPECT_EQ(Shown(), 'b');
  // 2.5 + 2 = 4.5 s is 1.5 s into the second pass, hence green. Looping raises no finished event.
  RunFor(2);
  EXPECT_EQ(Shown(), 'g');
  EXPECT_THAT(Events, ElementsAre("prepared"));
}

TEST_F(VideoTest, AnythingButAPlainVideoFailsAndLeavesTheStill) {
  const tests::ScratchFolder scratch;
  const std::string video = tests::ReadFile(Clip + ".mp4");
  const std::string neighbour = scratch.Write("neighbour.mp4", video);
  // FFmpeg would find the list's neighbour by its relative name from here.
  const std::filesystem::path workingFolder = std::filesystem::current_path();
  std::filesystem::current_path(scratch.Path());
  // The playlists and the prefixed path lead to a video that would itself play, so they have to be
  // refused for their form. The cut file keeps just what comes before the media data.
  const std::filesystem::path files[] = {
      scratch.Path(),
      scratch.Write("empty.mp4", ""),
      scratch.Write("cut.mp4", video.substr(0, video.find("mdat"))),
      scratch.Write("list.mp4", "ffconcat version 1.0\nfile neighbour.mp4\nduration 3\n"),
      scratch.Write("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\n" + neighbour + "\n#EXT-X-ENDLIST\n"),
      "file:" + neighbour,
      tests::Fixture("video/oversized.mp4")};
  // The still is green while the neighbour begins red, so a frame that slipped through would show.
  Player.Source = Picture::FromPixels({1, 1, {0, 255, 0, 255}});
  for (const auto& file : files) {
    Events.clear();
    Player.PrepareFile(file);
    // Asked for before the opening ends, so the failure has to withdraw it.
    Player.Play();
    AwaitOpening();
    EXPECT_THAT(Events, ElementsAre("failed")) << file;
    EXPECT_FALSE(Player.IsPlaying());
    EXPECT_EQ(Shown(), 'g');
  }
  // The working folder is shared by the whole process, so later tests need it put back.
  std::filesystem::current_path(workingFolder);
}

}  // namespace
}  // namespace engine
