/*
 * Checks the two ways in which the game calls for attention from outside the arcade: notifications
 * planned while it is in the background, and the prompt to rate it. The notification test changes
 * the record and then reads the planned delays per channel; the prompt test completes an
 * achievement and follows the button to the opened link.
 */
#include "economy/quests/challenge_controller.h"
#include "online/rating/rate_game_controller.h"
#include "platform/device/device.h"
#include "platform/device/notification_center.h"
#include "platform/device/recording_desktop.h"
#include "support/game_test.h"
#include "support/hub_test.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class NotificationsTest : public tests::HubTest {
 protected:
  // How far ahead each notification of that channel lies while the game is in the background.
  std::vector<std::chrono::minutes> Delays(std::string_view channel) {
    // Going to the background plans the notifications from the record as it is now, and coming
    // back withdraws them, which the check after the loop confirms.
    Engine.SetInBackground(true);
    std::vector<std::chrono::minutes> delays;
    for (const platform::Notification& notice : platform::Notifications().Pending()) {
      if (notice.ChannelId == channel)
        delays.push_back(std::chrono::round<std::chrono::minutes>(notice.FireTime - Clock.UtcNow()));
    }
    Engine.SetInBackground(false);
    EXPECT_THAT(platform::Notifications().Pending(), IsEmpty());
    return delays;
  }
};

TEST_F(NotificationsTest, TheyFollowTheRecordAndLastOnlyWhileThePlayerIsAway) {
  // Development builds shrink a day to a minute, so the expected delays are multiples of this
  // unit.
  const std::chrono::minutes unit = platform::IsDevelopmentBuild ? 1min : 24h;
  EXPECT_THAT(Delays("gameReminder"), ElementsAre(unit, 4 * unit, 7 * unit, 14 * unit, 30 * unit, 60 * unit));
  EXPECT_THAT(Delays("energy"), IsEmpty());
  EXPECT_THAT(Delays("box"), IsEmpty());

  // The 30 points spent take two hours to return, which is 4 minutes a point, and the notification
  // is due when the last is back.
  core::CurrentShip().Energy->SpentEnergy(30);
  EXPECT_THAT(Delays("energy"), ElementsAre(2h));
  const auto box = std::make_shared<core::LootBoxModel>();
  box->placeholder = false;
  // Given in seconds, so this is three hours, counted from Unlock.
  box->totalTime = 3 * 3600;
  core::Record().AddLootBoxToWareHouse(box);
  box->Unlock();
  EXPECT_THAT(Delays("box"), ElementsAre(3h));

  core::Record().NotificationsDisabled = true;
  for (const char* channel : {"box", "energy", "gameReminder"}) EXPECT_THAT(Delays(channel), IsEmpty());
}

using RatePromptTest = tests::GameTest;

TEST_F(RatePromptTest, ComesOnceAfterThePrologueAndLeadsToTheStore) {
  LaunchWithRecord();
  RateGameController::ShowRatePrompt();
  EXPECT_EQ(Game->FindWidget("ReviewPrompt"), nullptr);

  // Without this date the first call above showed nothing; it is what lets the prompt appear.
  economy::ChallengeController::GetAchievement(5211)->_dateLastCompleted = Game->Clock().UtcNow();
  RateGameController::ShowRatePrompt();
  Game->Wait(0.5);
  Game->Tap("RateNowAction");
  EXPECT_EQ(platform::Recorded().OpenedUrls.size(), 1u);
  // The player has already followed the prompt, so it stays away although the achievement is still
  // completed.
  RateGameController::ShowRatePrompt();
  EXPECT_EQ(Game->FindWidget("ReviewPrompt"), nullptr);
}

}  // namespace
}  // namespace online
