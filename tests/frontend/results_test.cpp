/*
 * Checks what a flight pays and where the results screen leads afterwards. FlyMission and
 * FlyScramble end a flight with chosen goals and earnings; the tests then read the record, the
 * texts and keys on screen, and follow the continue key with Leave. Rewards fall into two kinds
 * that the tests keep apart: earnings, paid on every run and open to doubling, and goal points,
 * paid once.
 */
#include <array>

#include "frontend/results/mission_end_script.h"
#include "frontend/story_screens_fixture.h"
#include "online/video/monetization_controller.h"

namespace tests {
namespace {

using core::Record;
using core::ShipType;
using economy::ChallengeController;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Results : public StoryScreensTest {
 protected:
  // Works only while the results scene is the active one, as the root is dereferenced without a
  // check. Call it again after each flight instead of keeping the reference.
  static frontend::ResultScreen& Screen() { return *engine::Scenes::Active().FindRoot<frontend::ResultScreen>(); }
  static int EmperorCount() { return ChallengeController::GetAchievement(core::Constants::QUEST_EMPEROR)->Count; }

  static int CountEvents(std::string_view name) {
    return static_cast<int>(std::ranges::count(platform::Analytics().Read(), name, &platform::AnalyticsEvent::Name));
  }

  void Leave(std::string_view key, std::string_view nextScene) {
    Game->Tap(key);
    Game->Until(nextScene);
  }
};

TEST_F(Results, GoalsPayOnceAndTheHaulEveryTime) {
  const frontend::Mission& mission = MissionTemplate(101);
  const int64_t points = mission.firstGoal.points + mission.secondGoal.points + mission.thirdGoal.points;
  // At level 30 these small sums do not complete a level, so Experience can be compared with the
  // plain total.
  core::CurrentShip().Level = 30;
  PlayUpTo(101);

  FlyMission(101, {true, true, true}, {.Xp = 40, .Gold = 7, .Diamonds = 1});
  EXPECT_THAT(SettledTexts(), IsSupersetOf({"Mission complete", "40", "Find the Emperor", "1/110"}));
  EXPECT_EQ(core::CurrentShip().Experience, 40 + points);
  EXPECT_FLOAT_EQ(Record().CurrentChapterPercentProgress, 0.1f);
  Leave("ContinueButtonPressed", "MissionSelection");

  // The replay misses the second goal and pays no points again: experience is 40 + 40 + points.
  // The haul is paid twice, 7 + 7 gold and 1 + 1 diamonds, while the quest and the completion
  // event still count one.
  FlyMission(101, {true, false, true}, {.Xp = 40, .Gold = 7, .Diamonds = 1});
  EXPECT_THAT(SettledTexts(), testing::AllOf(Contains("Back in one piece"), Not(Contains("Find the Emperor"))));
  EXPECT_EQ(core::CurrentShip().Experience, 80 + points);
  EXPECT_EQ(Record().TotalGoldAmount, core::Constants::INITIAL_GOLD + 14);
  EXPECT_EQ(Record().totalDiamondAmount, 2);
  EXPECT_EQ(EmperorCount(), 1);
  EXPECT_EQ(CountEvents("Complete [101]"), 1);
}

TEST_F(Results, AReplayOfTheComboTutorialPaysItsGoalsNoMoreAndTeachesThemNoMore) {
  const frontend::Mission& mission = MissionTemplate(41);
  const int64_t points = mission.firstGoal.points + mission.secondGoal.points + mission.thirdGoal.points;
  core::CurrentShip().Level = 30;
  for (int run = 1; run <= 2; ++run) {
    FlyMission(41, {true, true, true}, {.Xp = 40});
    EXPECT_EQ(core::CurrentShip().Experience, 40 * run + points) << run;
    for (const frontend::GoalStruct* goal : core::Hub().CurrentMission()->Goals()) {
      // On the first run the goals are new and not yet committed. On the second they were
      // committed by the first, so the points stay out of the sum: 40 + points, then 80 + points.
      EXPECT_EQ(goal->accomplishedAndCommitted, run == 2) << "a committed goal's row is hidden";
    }
    Leave("ContinueButtonPressed", run == 1 ? "TutShipIncomplete" : "MissionSelection");
  }
}

TEST_F(Results, AMissedMainGoalKeepsTheBonusButNotTheMission) {
  FlyMission(101, {false, true, false}, {});
  EXPECT_THAT(SettledTexts(), Contains("Main goal missed"));
  // The second goal is kept though the main one failed, but the quest, which counts missions
  // passed, stays at 0.
  EXPECT_THAT(MissionTemplate(101).SavedGoals(), ElementsAre(false, true, false));
  EXPECT_EQ(EmperorCount(), 0);
}

TEST_F(Results, ThePrologueDoesNotCountForTheEmperorAndItsFirstMissionLeadsToALesson) {
  Record().AvoidMissionSelectDone = false;
  FlyMission(41, {true, false, false}, {});
  EXPECT_EQ(EmperorCount(), 0);
  Leave("ContinueButtonPressed", "TutShipIncomplete");
  Leave("ButtonAction", "LevelBegin");
  EXPECT_EQ(core::Hub().CurrentMission()->MissionId, 42);
}

TEST_F(Results, TheLevelPercentIsMeasuredAgainstTheNewLevel) {
  // The numbers fit 1000 points for the first level, 2000 for the second and 3000 for the third.
  // From 1500, 500 remain, 25% of 2000. With 3000 more there are 3500; 2000 go to the next level
  // and 1500 are left, 50% of 3000.
  FlyMission(101, {}, {.Xp = 1500});
  EXPECT_EQ(core::CurrentShip().Level, 2);
  EXPECT_EQ(core::CurrentShip().LevelPercentCompleted, 25);

  FlyScramble({.Xp = 3000});
  EXPECT_EQ(core::CurrentShip().Level, 3);
  EXPECT_EQ(core::CurrentShip().LevelPercentCompleted, 50);
}

TEST_F(Results, TheBarFillsOnceForEachLevelAndEndsFullAtTheTop) {
  FlyScramble({.Xp = 3750});
  const engine::Shape& bar = *Screen().ProgressBar->ProgressView;
  // The bar falls back once for each level gained, so counting the frames where it shrinks counts
  // the levels. Of 3750 points, 3000 buy two levels and 750 of the next 3000 leave it at a
  // quarter. The 300 frames must outlast the whole animation.
  int drops = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const float before = bar.FillAmount;
    Game->Frame();
    drops += bar.FillAmount < before;
  }
  EXPECT_EQ(drops, 2);
  EXPECT_FLOAT_EQ(bar.FillAmount, 0.25f);

  // More experience than the levels left can take: the bar stays full instead of starting again
  // from empty.
  core::CurrentShip().Level = 99;
  FlyScramble({.Xp = 900'000});
  Game->Wait(2);
  EXPECT_THAT(SettledTexts(), Contains("Top level"));
  EXPECT_EQ(Screen().ProgressBar->ProgressView->FillAmount, 1);
}

TEST_F(Results, TheExperienceDoublerRepeatsTheRunButNotItsGoals) {
  const int64_t points = MissionTemplate(101).firstGoal.points;
  FlyMission(101, {true, false, false}, {.Xp = 1500, .Gold = 5, .Boxes = 2});
  core::Hub().MonetizationController->EndActionLoopMultiplierUsed();
  Screen().XpMultiplierApplied();

  // Doubling turns 1500 into 3000, just the price of two levels (1000 + 2000). What remains is the
  // goal's points, counted once; had they been doubled too, the experience would be higher.
  EXPECT_THAT(SettledTexts(), IsSupersetOf({"3000", "Fighter · Level 3"}));
  EXPECT_EQ(core::CurrentShip().Experience, points);
  // Using one doubler withdraws the other as well, although this run also earned gold.
  EXPECT_THAT(Game->Buttons(), ElementsAre("ContinueButtonPressed"));
  Leave("ContinueButtonPressed", "RaisedLevel");
  EXPECT_THAT(core::Scenes().CurrentContinueStruct.RaisedLevels, ElementsAre("2", "3"));
  // The boxes are not doubled: two were found and two are handed on.
  EXPECT_EQ(core::Scenes().CurrentContinueStruct.SuppliesRecovered, 2);
}

// The doublers show at once, while the quest's panel comes in only after the bar: neither it nor a spent doubler may
// move what a player is about to tap.
TEST_F(Results, NothingMovesUnderTheFingerAsTheScreenFillsInOrADoublerIsSpent) {
  FlyMission(101, {true, false, false}, {.Xp = 40, .Gold = 7});
  const auto places = [] {
    std::vector<std::array<float, 4>> boxes;
    for (engine::Widget* widget : {Screen().XpMultiplierButtonVisuals.Get(), Screen().GoldMultiplierButtonVisuals.Get(),
                                   static_cast<engine::Widget*>(Screen().TotalGoldNumberText.Get())}) {
      const engine::Rect box = widget->Box();
      boxes.push_back({box.Min.x, box.Min.y, box.Max.x, box.Max.y});
    }
    return boxes;
  };
  // Taken before the screen has filled in, to be compared after the quest's panel has arrived.
  const auto entered = places();
  EXPECT_THAT(SettledTexts(), Contains("Find the Emperor"));
  EXPECT_EQ(places(), entered);

  core::Hub().MonetizationController->EndActionLoopMultiplierUsed();
  Screen().GoldMultiplierApplied();
  Game->Wait(2);
  EXPECT_THAT(Game->Buttons(), ElementsAre("ContinueButtonPressed"));
  // Only the gold total, the last box, is compared here, since the doublers are no longer offered.
  EXPECT_EQ(places().back(), entered.back());
}

TEST_F(Results, AScrambleOffersOnlyWhatItEarnedAndReportsOnlyAFoundDiamond) {
  const auto findings = [] { return ChallengeController::GetAchievement(630)->Count; };
  FlyScramble({.Gold = 120});
  Game->Wait(1);
  // No experience was earned, so no doubler for it is offered.
  EXPECT_THAT(Game->Buttons(), testing::UnorderedElementsAre("GoldMultiplierButtonAction", "ContinueButtonPressed"));
  Screen().GoldMultiplierApplied();
  EXPECT_THAT(SettledTexts(), Contains("240"));
  EXPECT_EQ(Record().TotalGoldAmount, core::Constants::INITIAL_GOLD + 240);
  EXPECT_EQ(findings(), 0);
  Leave("ContinueButtonPressed", "NewHome");

  FlyScramble({.Diamonds = 2});
  // Two diamonds in one run count as one find.
  EXPECT_EQ(findings(), 1);
}

TEST_F(Results, AFinishedChapterGrantsItsShipButTheLevelsGoToTheShipThatFlew) {
  PlayUpTo(210);
  FlyMission(210, {true, false, false}, {.Xp = 1000});
  Screen().XpMultiplierApplied();
  // The bomber arrives with the finished chapter, yet the fighter flew, so even the doubled
  // experience must leave the new ship at 0.
  EXPECT_EQ(Record().GetShip(ShipType::ShipTypeBomber)->Experience, 0);
  EXPECT_EQ(Record().CurrentChapterPercentProgress, 0);
  EXPECT_EQ(core::Story().GetCurrentChapterChallengeEditionIndex(), 3);

  Leave("ContinueButtonPressed", "RaisedLevel");
  EXPECT_EQ(core::Scenes().CurrentContinueStruct.RaisedLevelsShipType, ShipType::ShipTypeFighter);
  // With no raised levels left to show, Continue goes on to the next stop, the completed chapter.
  core::Scenes().CurrentContinueStruct.RaisedLevels.clear();
  core::Scenes().Continue();
  Game->Until("ChapterCompleted");
  EXPECT_THAT(SettledTexts(), Contains("Chapter 2 complete!"));
  Leave("ContinueButtonAction", "NewShipAnimation");
  EXPECT_THAT(SettledTexts(), Contains("Bomber"));
  Leave("ButtonAction", "NewHome");
}

TEST_F(Results, AChapterWhoseShipIsOwnedLeadsStraightHome) {
  core::ShipModel::BuyShip(ShipType::ShipTypeBomber);
  PlayUpTo(210);
  FlyMission(210, {true, false, false}, {});
  Leave("ContinueButtonPressed", "ChapterCompleted");
  Leave("ContinueButtonAction", "NewHome");
  // The fighter and the bomber bought beforehand: finishing the chapter must not add a second
  // bomber, nor play its animation.
  EXPECT_EQ(Record().AllShips.size(), 2u);
}

}  // namespace
}  // namespace tests
