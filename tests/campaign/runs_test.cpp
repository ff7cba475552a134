// The bot flies the whole campaign. When it fails, mend the stage or the bot, never the rules.
// To try other shuffles: --gtest_shuffle --gtest_random_seed=N.

#include <fmt/format.h>

#include "bot/bot.h"
#include "campaign/campaign.h"
#include "frontend/story/chapter_controller.h"

namespace tests {
namespace {

// The four suites below derive from this class, and each reads the int parameter in its own way:
// as a frame rate, a chapter, a stage group or an arcade level.
class CampaignRuns : public CampaignTest, public testing::WithParamInterface<int> {
 protected:
  // Runs before the test body launches the game, so the launch finds the seed already set. Without
  // the shuffle flag the default of Options stands.
  CampaignRuns() {
    if (GTEST_FLAG_GET(shuffle)) Options.Seed = testing::UnitTest::GetInstance()->random_seed();
  }

  // Turns a DriveError into a recorded, non-fatal failure, so a caller may ignore the result and
  // fly on to the next stage. Without untilRow no row is set as the place to stop.
  bool Autoplay(std::optional<int> untilRow = {}) {
    try {
      bot::Autoplay(*Game, untilRow);
      return true;
    } catch (const driver::DriveError& error) {
      ADD_FAILURE() << error.what() << " with the " << core::CurrentShip().TypeName();
      return false;
    }
  }

  // Hazards are added before the flight, combos only after a run that finished. Both totals are
  // divided by all missions, so a failed flight lowers the combo average but not the hazard
  // average.
  void FlyChapter(int chapterId) {
    LaunchWithRecord();
    int combos = 0;
    int hazards = 0;
    const std::vector<frontend::Mission>& missions = core::Story().GetChapter(chapterId)->Missions;
    for (const frontend::Mission& mission : missions) {
      hazards += HazardsIn(mission.SceneName);
      driver::StartMission(*Game, mission.MissionId);
      if (!Autoplay()) continue;
      const frontend::GoalStruct& goal = core::Hub().CurrentMission()->firstGoal;
      EXPECT_TRUE(mission.IsFinished()) << mission.MissionId << ": " << goal.DescriptionConstructor() << ", got "
                                        << goal.currentValue;
      combos += core::Status().CurrentActionLoopActions;
    }
    // How hard the chapter is, for its designer: --gtest_output=json shows these (docs/content.md).
    const auto perMission = [&](int total) { return fmt::format("{:.1f}", double(total) / double(missions.size())); };
    RecordProperty("combos_per_mission", perMission(combos));
    RecordProperty("hazards_per_stage", perMission(hazards));
  }
};

struct CampaignPrologue : CampaignRuns {};
TEST_P(CampaignPrologue, EveryMainGoalIsMetAtThisFrameRate) {
  // Has to precede FlyChapter, which launches the game.
  Options.FrameRate = GetParam();
  FlyChapter(0);
}
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignPrologue, testing::Values(30, 60), testing::PrintToStringParamName());

struct CampaignChapter : CampaignRuns {};
TEST_P(CampaignChapter, EveryMainGoalIsMet) { FlyChapter(GetParam()); }
// Range leaves out its end, so this covers chapters 1 to 12; chapter 0 is the prologue above.
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignChapter, testing::Range(1, ChapterCount), testing::PrintToStringParamName());

struct CampaignScramble : CampaignRuns {};
TEST_P(CampaignScramble, TheShipsFinishEveryStageInTurn) {
  LaunchWithEveryShip();
  // Starting at the group's number shifts the ships between groups: group 3 begins with ship 3,
  // then come 0, 1 and 2.
  int turn = GetParam();
  for (const std::string& stage : ScrambleStages(GetParam())) {
    // Overrule the two draws.
    core::Scenes().StartInstantAction();
    // Must follow StartInstantAction, whose own choice would otherwise replace this one.
    core::Status().CurrentShipIndex = turn++ % ShipTypeCount;
    core::Scenes().LoadScene(stage);
    Game->Until(stage);
    Autoplay();
  }
}
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignScramble, testing::Range(1, ScrambleGroupCount + 1),
                         testing::PrintToStringParamName());

struct CampaignArcade : CampaignRuns {};
TEST_P(CampaignArcade, EveryShipOutrunsTheWallForAHundredRows) {
  LaunchWithEveryShip();
  for (int ship = 0; ship < ShipTypeCount; ++ship) {
    core::Status().CurrentShipIndex = ship;
    core::Scenes().LoadArcadeLevel(ArcadeLevel(GetParam()));
    Game->Until(ArcadeLevel(GetParam()));
    Autoplay(100);
  }
}
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignArcade, testing::Range(1, ArcadeLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
