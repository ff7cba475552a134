// What play itself earns: levels, quests, the calendar, and the scramble runs of the day.
#include "driver/tiles.h"
#include "economy/daily/daily_reward_controller.h"
#include "economy/daily/daily_reward_script.h"
#include "economy/economy_fixture.h"
#include "economy/quests/challenge_row.h"
#include "frontend/home/new_home_controller.h"
#include "look/theme.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using core::ChallengeType;
using core::Record;
using core::Tr;
using economy::ChallengeController;
using economy::DailyRewardController;
using testing::ElementsAre;

// Adds to the economy fixture the steps that these tests share: finding and tapping a quest by its
// id, restarting on a chosen date, and claiming the reward of the day.
class Rewards : public EconomyTest {
 protected:
  static frontend::NewHomeController& Home() { return *frontend::NewHomeController::Find(); }

  // Null when the open tab does not list the quest.
  engine::Widget* QuestKey(int id) {
    // Every key on the tab carries the same action name, so the title on the row around a key is
    // what tells the quests apart.
    const std::string title = ChallengeController::GetAchievement(id)->GetName();
    // Numbers start at 1, and the first one without a widget ends the search. Keys outside a
    // challenge row are passed over.
    for (int number = 1; auto* key = Game->FindWidget("DefaultAction#" + std::to_string(number)); ++number) {
      const auto* row = key->Object().GetInParent<economy::ChallengeRow>();
      if (row && row->ChallengeTitle->Value == title) return key;
    }
    return nullptr;
  }

  void TapQuest(int id) {
    // A failed assertion leaves only this helper, not the calling test, but it keeps the next line
    // from dereferencing null.
    ASSERT_TRUE(QuestKey(id)) << id;
    Game->Tap(*QuestKey(id));
    Game->Wait(0.8);
  }

  // The new time goes into the options between quitting and starting again, so the game starts at
  // nine in the morning UTC of that date.
  void RestartOn(std::chrono::year_month_day date) {
    Quit();
    Options.Now = std::chrono::sys_days(date) + 9h;
    RestartAtHome();
  }

  void ClaimDailyReward() {
    Tap("DailyRewardAction");
    Tap("ClaimAction");
    EXPECT_EQ(AcceptRewards(), 1);
  }
};

TEST_F(Rewards, EachLevelGainedIsShownAndPaidOnce) {
  const int cards = CardsOwned();
  FlyScramble({.Xp = 5000});
  // Counted from level 1, so reaching level 3 gives 2.
  const int gained = core::CurrentShip().Level - 1;
  ASSERT_GE(gained, 2);
  Game->Wait(2);
  Game->Tap("ContinueButtonPressed");
  Game->Until("RaisedLevel");

  // Four panels a level, with 300 gold and two cards among them. Two levels make 8 panels, 1600
  // gold and 4 more cards.
  EXPECT_EQ(AcceptRewards(), 4 * gained);
  Game->Until("NewHome");
  ExpectAlsoAfterRestart({1000 + 300 * gained, 10});
  EXPECT_EQ(CardsOwned(), cards + 2 * gained);
  EXPECT_TRUE(ChallengeController::GetAchievement(109)->IsDone());
}

// A level's reward is the player's from the result screen on, but a counter of the balance shows it only with its
// panel.
TEST_F(Rewards, TheTopBarCountsALevelsGoldOnlyOnceItsPanelShowsIt) {
  FlyScramble({.Xp = 1500, .Gold = 5});
  ASSERT_EQ(core::CurrentShip().Level, 2);
  // 1000 to begin with, 5 from the run and 300 for level 2. The record holds it all already, while
  // the counter checked below still leaves out the 300.
  EXPECT_EQ(Balance(), (Purse{1305, 10}));
  Game->Wait(2);
  Tap("GoldMultiplierButtonAction");
  EXPECT_TRUE(Shows(look::Grouped(1005)));
  EXPECT_FALSE(Shows(look::Grouped(1305)));
  Tap("CloseAction");
  Game->Tap("ContinueButtonPressed");
  Game->Until("RaisedLevel");

  EXPECT_EQ(AcceptRewards(), 4);
  Game->Until("NewHome");
  EXPECT_TRUE(Shows(look::Grouped(1305)));

  // A screen that skips the level's panels counts all.
  FlyScramble({.Xp = 3000});
  // This run brings no gold of its own, so 1305 grows only by the 300 of level 3.
  ASSERT_EQ(core::CurrentShip().Level, 3);
  GoHome();
  EXPECT_TRUE(Shows(look::Grouped(1605)));
  ExpectAlsoAfterRestart({1605, 10});
}

TEST_F(Rewards, ADailyQuestPaysOnceADayAndACareerQuestOnce) {
  constexpr int DestroyTwentyFive = 103, FinishPrologue = 5211;
  // Exactly the quest's target, the 25 that its row later shows as "0/25".
  for (int enemy = 0; enemy < 25; ++enemy) ChallengeController::Perform(ChallengeType::DestroyEnemies);
  PlayUpTo(101);
  GoHome();
  EXPECT_TRUE(Home().RewardNotification->IsActive());

  Tap("RewardsAction");
  TapQuest(DestroyTwentyFive);
  EXPECT_EQ(AcceptRewards(), 1);
  EXPECT_FALSE(QuestKey(DestroyTwentyFive));
  // The finished career quest is still unclaimed here, yet the notification is off.
  EXPECT_FALSE(Home().RewardNotification->IsActive());
  Tap(driver::tiles::CareerQuestsTab);
  EXPECT_FALSE(Shows(Tr("AchievementsDailyTimer")));
  TapQuest(FinishPrologue);
  EXPECT_EQ(AcceptRewards(), 1);
  // The two quests together paid 300 gold and 2 diamonds.
  ExpectAlsoAfterRestart({1300, 12});

  Sleep(24h);
  Tap("RewardsAction");
  EXPECT_TRUE(QuestKey(DestroyTwentyFive));
  EXPECT_TRUE(Shows("0/25"));
  Tap(driver::tiles::CareerQuestsTab);
  EXPECT_FALSE(QuestKey(FinishPrologue));
}

// The rows under a claimed quest close its gap only once its reward has been shown, and take no tap while they move:
// a second tap where the claimed key stood does not land on the next quest's key.
TEST_F(Rewards, AClaimedQuestsRowLeavesWithoutMovingTheNextUnderTheFinger) {
  constexpr int DestroyTwentyFive = 103;
  for (int enemy = 0; enemy < 25; ++enemy) ChallengeController::Perform(ChallengeType::DestroyEnemies);
  PlayUpTo(101);
  GoHome();
  Tap("RewardsAction");
  ASSERT_TRUE(QuestKey(DestroyTwentyFive));
  // Taken before the tap, because the row is gone afterwards. The press below aims at this point
  // of the screen, not at a widget.
  const engine::Vec2 claimed = engine::Screen::ToPixels(QuestKey(DestroyTwentyFive)->Center());
  // A tap that lands on another quest's key would change the scenes, so an unchanged list proves
  // that it hit nothing.
  const auto scenes = Game->Scenes();

  TapQuest(DestroyTwentyFive);
  Game->Tap("MainAction");
  Game->WaitFor("the reward to go", [this] { return !Game->FindWidget("MainAction"); });
  Game->Press(claimed);
  Game->Release();
  Game->Wait(1);
  EXPECT_EQ(Game->Scenes(), scenes);
  EXPECT_FALSE(QuestKey(DestroyTwentyFive));

  // Once the rows stand still, the next quest's key takes a tap where the claimed one stood.
  Game->Press(claimed);
  Game->Release();
  Game->Wait(1);
  EXPECT_NE(Game->Scenes(), scenes);
}

TEST_F(Rewards, AnOpenQuestLeadsToWhereItIsAdvanced) {
  PlayUpTo(101);
  Record().QuestTutorialDone = false;
  Record().FirstTimeScrambleTutorialDone = true;
  GoHome();
  Tap("RewardsAction");
  Tap("TutorialButtonAction");
  EXPECT_FALSE(Home().QuestTutorialPointer->IsActive());
  TapQuest(103);
  // A quest without a screen of its own to open just leaves the player at home.
  EXPECT_THAT(Game->Scenes(), ElementsAre("NewHome"));

  Tap("RewardsAction");
  Tap(driver::tiles::CareerQuestsTab);
  TapQuest(5200);
  Game->Until("MissionSelection");

  GoHome();
  Tap("RewardsAction");
  TapQuest(107);
  EXPECT_EQ(core::Scenes().CurrentGameMode(), core::GameMode::InstantAction);
  // Following an open quest pays nothing.
  EXPECT_EQ(Balance(), (Purse{1000, 10}));
}

TEST_F(Rewards, TheCalendarGoesByClaimsNotDatesAndStartsOverWithTheMonth) {
  using namespace std::chrono;
  ClaimDailyReward();
  EXPECT_EQ(Balance(), (Purse{1200, 10}));
  EXPECT_FALSE(Game->FindWidget("ClaimAction"));
  EXPECT_FALSE(Home().DailyRewardNotification->IsActive());
  // The key is gone by now, so the script is called directly: a second claim on the same day must
  // be refused by the code behind the key too.
  engine::Find<economy::DailyRewardScript>("DailyReward")->ClaimAction();
  Game->Wait(0.8);
  EXPECT_EQ(AcceptRewards(), 0);
  EXPECT_EQ(Balance(), (Purse{1200, 10}));

  RestartOn(2026y / March / 20);
  ClaimDailyReward();
  // Only the third claim of the month, though it falls on the 31st.
  RestartOn(2026y / March / 31);
  const int cards = CardsOwned();
  ClaimDailyReward();
  EXPECT_TRUE(Shows("Last day"));
  EXPECT_EQ(CardsOwned(), cards + 1);

  // From 09:00 on March 31, fifteen hours lead to midnight, the first moment of April.
  Sleep(15h);
  ClaimDailyReward();
  EXPECT_TRUE(Shows("April"));
  // The reported number runs on over the month's end, while the calendar's own count is back at 1.
  EXPECT_THAT(Reported("RewardDaily"), ElementsAre(1, 2, 3, 4));
  ExpectAlsoAfterRestart({1700, 10});
  EXPECT_EQ(DailyRewardController::DaysRewardedThisMonth(), 1);
}

TEST_F(Rewards, OnlyTheLastPositionOfAMonthHoldsTheGrandPrize) {
  using namespace std::chrono;
  // Months of 28, 29, 30 and 31 days, so each possible length is covered.
  for (const auto month : {2027y / February, 2028y / February, 2028y / April, 2028y / May}) {
    RestartOn(month / 1);
    const int days = static_cast<int>(unsigned{(month / last).day()});
    for (int position = 1; position <= days; ++position) {
      const auto reward = DailyRewardController::RewardForDay(position).value();
      // Id 0 marks the grand prize; every earlier position has its own number as its id.
      EXPECT_EQ(reward.Model.DailyRewardId, position == days ? 0 : position);
      // The amount is parsed only when the reward has no card type.
      EXPECT_TRUE(reward.CardType || std::stoi(reward.Model.AwardExtra) > 0);
    }
    EXPECT_FALSE(DailyRewardController::RewardForDay(days + 1));
  }
}

TEST_F(Rewards, FiveScrambleRunsLockTheModeForThreeHours) {
  PlayUpTo(101);
  GoHome();
  Tap("FlashEventAction");
  // Opening the mode uses no slot yet.
  EXPECT_EQ(Record().ScrambleSlots(), 0);
  Tap("ContinueAction");
  // The label names the run that comes next, so it reads "2/5" after the first. The four passes
  // start runs two to five.
  for (const char* next : {"2/5", "3/5", "4/5", "5/5"}) {
    GoHome();
    EXPECT_TRUE(Shows(next));
    Tap("FlashEventAction");
  }

  RestartAtHome();
  // One minute short of three hours, so the countdown is down to seconds and the mode must still
  // refuse. The lock has also lasted through the restart.
  Sleep(179min);
  EXPECT_THAT(Game->Texts(), testing::Contains(testing::StartsWith("00:00:")));
  Tap("FlashEventAction");
  EXPECT_TRUE(Shows(Tr("HomeScrambleNoSlotsAlertTitle")));
  Tap("ButtonAction");
  Game->Wait(60);
  EXPECT_TRUE(Shows("1/5"));
}

}  // namespace
}  // namespace tests
