// Every special card shows a clip of itself where its card is explained, and the rewarded video has one. A missing
// clip leaves an empty frame without a word, so each is opened here.

#include "core/cards/card_type.h"
#include "engine/base/mailbox.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_player.h"
#include "frontend/ships/stream_video.h"
#include "support/engine_test.h"

namespace tests {
namespace {

class CampaignClips : public EngineTest {
 protected:
  // Its length in seconds; 0 when it cannot be played.
  float LengthOf(const std::string& clip) {
    auto& player = engine::AddWidget<engine::VideoPlayer>(NewObject().Add<engine::Canvas>(), engine::Fill());
    if (!player.PrepareClip(clip)) return 0;
    engine::Mailbox::WaitUntilIdle();
    RunFrames();
    return player.IsPrepared() ? player.Length() : 0;
  }
};

TEST_F(CampaignClips, EverySpecialCardAndTheRewardedVideoHaveOne) {
  std::vector<std::string> clips = {"video/Rewarded"};
  for (const auto& card : core::Enumerators(core::CardType{})) {
    const int value = static_cast<int>(card.Value);
    if (value < core::DisposableCardOffset && value >= static_cast<int>(core::CardType::CardSimpleLaser)) {
      clips.push_back("video/" + std::string(card.Name));
    }
  }
  EXPECT_EQ(clips.size(), 26u) << "the rewarded video and the 25 special cards";
  for (const std::string& clip : clips) EXPECT_GT(LengthOf(clip), 1) << clip;
}

TEST_F(CampaignClips, AMissingOneIsABug) {
  auto& player = engine::AddWidget<frontend::StreamVideo>(NewObject().Add<engine::Canvas>(), engine::Fill());
  player.PlayVideo("video/NoSuchCard");
  EXPECT_THAT(std::exchange(Bugs, {}), testing::ElementsAre("clip not found: video/NoSuchCard"));
}

}  // namespace
}  // namespace tests
