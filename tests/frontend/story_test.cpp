/*
 * Checks the rules of the story without its screens: how goals are judged and saved, how missions
 * add up to a chapter's progress, and what opens the next chapter. Most tests work on a Mission of
 * their own, either blank or copied from a template, and feed it events by hand. Saved goals go
 * through the record, which missions and chapters read back, so the order of saving and asking
 * matters.
 */
#include "core/clock/time_controller.h"
#include "economy/quests/challenge_controller.h"
#include "engine/base/errors.h"
#include "frontend/story/chapter_file.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::Record;
using core::ShipType;
using frontend::GoalType;

using Story = HubTest;

TEST_F(Story, GoalsAreJudgedByTheirKind) {
  using enum GoalType;
  core::CurrentShip().Level = 5;
  const struct {
    GoalType Kind;
    int Target;
    int Events;
    // Collecting means at least the target: 2 of 3 fails and 4 passes. Used actions and destroyed
    // mines are upper limits: 3 of 3 passes and 4 fails, and a target of 0 is met by doing
    // nothing. Ship goals ignore events and compare the level, here 5, of a ship of that type; no
    // scout is owned, so its goal fails even at 1.
    bool Met;
  } cases[] = {{goldCollected, 3, 2, false},    {goldCollected, 3, 4, true},    {totalUsedActions, 3, 3, true},
               {totalUsedActions, 3, 4, false}, {minesDestroyed, 0, 0, true},   {minesDestroyed, 0, 1, false},
               {shipTypeFighter, 5, 0, true},   {shipTypeFighter, 6, 0, false}, {shipTypeScout, 1, 0, false}};

  for (const auto& [kind, target, events, met] : cases) {
    frontend::Mission mission;
    mission.secondGoal = {.goalType = kind, .valueToMet = target};
    // An event of another kind must not count. If it did, 2 pieces of gold would reach the target
    // of 3, and 3 used actions would exceed theirs.
    mission.GoalAction(diamondCollected);
    for (int i = 0; i < events; ++i) mission.GoalAction(kind);
    mission.CheckGoals();
    EXPECT_EQ(mission.secondGoal.accomplished, met) << core::EnumName(kind) << ' ' << target << ' ' << events;
  }
}

TEST_F(Story, ATimeGoalDropsTheFraction) {
  frontend::Mission mission;
  mission.firstGoal = {.goalType = GoalType::elapsedTime, .valueToMet = 3};
  // The target is a limit of 3 whole seconds: 3.9 counts as 3 and is met, 4.1 counts as 4 and is
  // not. The same mission serves both rounds, so the second must also take back the goal that the
  // first had met.
  for (const double seconds : {3.9, 4.1}) {
    core::GameClock().StartActionLoopTime();
    RunFor(seconds);
    mission.GoalAction(GoalType::elapsedTime);
    EXPECT_EQ(mission.firstGoal.accomplished, seconds < 4);
  }
}

TEST_F(Story, ACommitKeepsEarlierGoalsAndLeavesBoxesWithoutRoomInTheStage) {
  SaveGoals(101, true);
  frontend::Mission mission = MissionTemplate(101);
  mission.thirdGoal.accomplished = true;
  core::Status().AddCurrentActionLoopDiamondAmount(1);
  core::Status().AddCurrentActionLoopLootBoxAmount(1);
  mission.CommitGoals();
  // Both commits see the same haul of one diamond and one box. The diamonds add up to 2, but
  // clearing the placeholders in between changes whether a box finds room, so just 1 box is
  // counted.
  for (const auto& slot : Record().wareHouse) slot->placeholder = false;
  mission.CommitGoals();

  // The first goal comes from the earlier save and the third from this mission; the commit joins
  // them and does not overwrite the first with false.
  EXPECT_THAT(mission.SavedGoals(), testing::ElementsAre(true, false, true));
  EXPECT_EQ(mission.GetMissionStatus()->DiamondsCollected, 2);
  EXPECT_EQ(mission.GetMissionStatus()->LootBoxesCollected, 1);
}

TEST_F(Story, AShipGoalFindsItsShipByTypeWhenShipsCameOutOfOrder) {
  frontend::Mission mission = MissionTemplate(101);
  core::ShipModel::BuyShip(ShipType::ShipTypeScout);
  mission.secondGoal.goalType = GoalType::shipTypeBomber;
  EXPECT_EQ(mission.GetShipIndex(), std::nullopt);

  // Ships are listed in the order they were bought: fighter 0, scout 1, bomber 2. The index must
  // therefore come from a search by type.
  core::ShipModel::BuyShip(ShipType::ShipTypeBomber);
  EXPECT_EQ(mission.GetShipIndex(), 2);
  EXPECT_EQ(core::Status().GetBonusShipIndex(mission), 2);
  // Once the second goal is saved as met, no ship is needed for it, so there is no index even
  // though the bomber is owned.
  SaveGoals(101, false, true);
  EXPECT_EQ(mission.GetShipIndex(), std::nullopt);
}

TEST_F(Story, AChapterKnowsHowFarItHasCome) {
  const frontend::Chapter& prologue = core::Story().Chapters[0];
  const frontend::Chapter& next = core::Story().Chapters[1];
  SaveGoals(41, true, true, true);
  SaveGoals(42, true);
  SaveGoals(43, false, true, true);
  // The chapter has ten missions, 41 to 50. Finished counts missions whose first goal is met: 41
  // and 42, so 2 of 10. Completed counts single goals: 3 + 1 + 2 = 6 of 30. Both give 0.2.
  EXPECT_FLOAT_EQ(prologue.GetChapterFinishedProgress(), 0.2f);
  EXPECT_FLOAT_EQ(prologue.GetChapterCompletedProgress(), 0.2f);
  // With false, the current mission is the first that lacks its first goal, 43; with true, it is
  // the first that lacks any goal, 42.
  EXPECT_EQ(prologue.GetCurrentMission(false).MissionId, 43);
  EXPECT_EQ(prologue.GetCurrentMission(true).MissionId, 42);
  EXPECT_EQ(next.GetChapterStatus(), frontend::ChapterStatus::Disabled);

  for (int id = 43; id <= 50; ++id) SaveGoals(id, true);
  // When every mission is finished, the last one stays current.
  EXPECT_EQ(prologue.GetCurrentMission(false).MissionId, 50);
  EXPECT_EQ(next.GetChapterStatus(), frontend::ChapterStatus::Enabled);
  EXPECT_EQ(core::Story().GetCurrentChapter().ChapterId, 1);
  // The prologue's missions are labelled by their number alone; later chapters put the chapter's
  // number in front.
  EXPECT_EQ(core::Story().GetCurrentChapterAndMission(MissionTemplate(43)), "3");
  EXPECT_EQ(core::Story().GetCurrentChapterAndMission(MissionTemplate(205)), "2 - 5");
}

TEST_F(Story, EachChapterQuestOpensTheNextChapterUpToTheLast) {
  // The index equals the number of chapters whose quests are done, so it is checked before each
  // round's quests are performed. Instant action opens after chapter 0 and the arcade after
  // chapter 1. After round 12 the index stays at 12, as no chapter follows.
  for (int chapter = 0; chapter <= 12; ++chapter) {
    EXPECT_EQ(core::Story().GetCurrentChapterChallengeEditionIndex(), chapter);
    EXPECT_EQ(Record().InstantActionUnlocked(), chapter > 0);
    EXPECT_EQ(Record().ArcadeUnlocked(), chapter > 1);
    economy::ChallengeController::Perform(core::ChallengeType::FinishChapter, chapter);
    economy::ChallengeController::Perform(core::ChallengeType::CompleteChapter, chapter);
  }
  EXPECT_EQ(core::Story().GetCurrentChapterChallengeEditionIndex(), 12);
}

TEST(ChapterFile, AFaultNamesItsFile) {
  // Three kinds of fault: broken JSON, a chapter with an empty list of missions, and a goal type
  // that does not exist. Whichever layer notices it, the message must begin with the file's name.
  for (const char* text : {"{", R"({"ChapterId": 1, "Missions": []})",
                           R"({"ChapterId": 1, "Missions": [{"MissionId": 1, "SceneName": "S",
                               "firstGoal": {"goalType": "cheeseEaten", "valueToMet": 1, "points": 1}}]})"}) {
    EXPECT_THAT([&] { frontend::ParseChapter("01.json", text); },
                testing::ThrowsMessage<engine::FatalError>(testing::StartsWith("01.json: ")));
  }
}

}  // namespace
}  // namespace tests
