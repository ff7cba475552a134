// What can be told about the campaign from its files, without flying it.

#include <algorithm>
#include <map>

#include "action/stage/stage_assets.h"
#include "bot/cards.h"
#include "bot/goals.h"
#include "bot/planner.h"
#include "campaign/campaign.h"
#include "engine/base/assets.h"
#include "frontend/story/chapter_controller.h"
#include "frontend/story/story_screen.h"

namespace tests {
namespace {

using action::MarkerKind;
using frontend::GoalType;

class CampaignStages : public CampaignTest {
 protected:
  // Lists the stages as the missions, then the scramble groups, then the arcade levels. Every ship
  // is owned from the launch on, which the check of all decks needs.
  CampaignStages() {
    LaunchWithEveryShip();
    for (const frontend::Chapter& chapter : core::Story().Chapters) {
      for (const frontend::Mission& mission : chapter.Missions) Missions.push_back(&mission);
    }
    for (const frontend::Mission* mission : Missions) Stages.push_back(mission->SceneName);
    for (int group = 1; group <= ScrambleGroupCount; ++group) {
      std::ranges::copy(ScrambleStages(group), std::back_inserter(Stages));
    }
    for (int level = 1; level <= ArcadeLevelCount; ++level) Stages.push_back(ArcadeLevel(level));
  }

  // Points into the story's own chapters and owns nothing, so the chapters must not be rebuilt
  // while a test runs.
  std::vector<const frontend::Mission*> Missions;
  std::vector<std::string> Stages;
};

TEST_F(CampaignStages, AllDifferAndEveryDeckGetsThroughEach) {
  // The sizes part both when a file has no user and when two missions share one stage, since
  // Stages keeps duplicates.
  EXPECT_EQ(engine::ListAssets("stages").size(), Stages.size()) << "a stage that the game never asks for";
  std::map<std::string, std::vector<action::MarkerRecord>> earlier;
  for (const std::string& name : Stages) {
    SCOPED_TRACE(name);
    // Loaded once per stage and equipped again for each ship, so the ships are measured against
    // the same things.
    bot::Situation layout = Layout(name);
    for (const auto& ship : core::Record().AllShips) {
      bot::Equip(layout, *ship);
      EXPECT_TRUE(bot::CanGetThrough(layout)) << ship->TypeName();
    }
    // Keeps just the marker part of each thing, so the comparison is about the layout. It depends
    // on order: the same markers listed in another order count as different.
    const std::vector<action::MarkerRecord> markers(layout.Things.begin(), layout.Things.end());
    for (const auto& [other, theirs] : earlier) EXPECT_FALSE(markers == theirs) << "is the same as " << other;
    earlier[name] = markers;
  }
}

// What is collected already, or left out by chance, can only be taken out of the chunks that are laid at the start.
TEST_F(CampaignStages, TreasureLiesWhereItCanBeTakenOutAndArcadeLevelsHaveTheirLength) {
  // The last row at which a chunk with treasure may begin. A story chunk may start at row 20 but
  // not at 21, a scramble chunk only at 0, and -1 forbids treasure in arcade levels, because start
  // is never negative.
  const std::map<action::StageKind, int> lastStart = {
      {action::StageKind::Story, 20}, {action::StageKind::Scramble, 0}, {action::StageKind::Arcade, -1}};
  for (const std::string& name : Stages) {
    const action::StageRecord stage = *action::LoadStage(name);
    int start = 0;
    for (const action::ChunkRecord& chunk : stage.Chunks) {
      const bool hasTreasure = std::ranges::any_of(chunk.Markers, [](const action::MarkerRecord& marker) {
        return marker.Kind == MarkerKind::Diamond || marker.Kind == MarkerKind::LootBox;
      });
      // Tested before the length is added, so start is still the row where this chunk begins.
      EXPECT_FALSE(hasTreasure && start > lastStart.at(stage.Kind)) << name << ", " << chunk.Name;
      // The end chunk adds no rows, so the arcade length below is compared without it.
      if (!chunk.IsStageEnd) start += chunk.LengthZ;
    }
    if (stage.Kind == action::StageKind::Arcade) {
      EXPECT_EQ(start, core::Constants::ARCADE_LEVEL_LENGTH) << name;
    }
  }
}

TEST_F(CampaignStages, GoalsAskOnlyForWhatTheStageAndTheStoryHaveGiven) {
  std::set<GoalType> used;
  for (const frontend::Mission* mission : Missions) {
    const bot::Situation layout = Layout(mission->SceneName);
    for (const frontend::GoalStruct* goal : mission->Goals()) {
      SCOPED_TRACE(std::to_string(mission->MissionId) + ": " + goal->DescriptionConstructor());
      used.insert(goal->goalType);
      // A goal tied to a ship needs a chapter strictly later than the one that unlocks it; the
      // unlocking chapter itself is too early.
      if (const auto ship = frontend::ShipTypeOf(goal->goalType)) {
        EXPECT_GT(mission->GetChapter()->ChapterId, core::Constants::DEFAULT_SHIP_OPTIONS.at(*ship).UnlockedInChapter);
      } else if (goal->goalType != GoalType::elapsedTime && goal->goalType != GoalType::totalUsedActions) {
        const auto counts = [&](const bot::Thing& thing) { return bot::CountsFor(thing.Kind, goal->goalType); };
        // Time and used actions are not things on the stage and skip this check. For the rest, a
        // goal of 5 needs at least 5 things that count towards it.
        EXPECT_LE(goal->valueToMet, std::ranges::count_if(layout.Things, counts));
      }
    }
    EXPECT_THAT(mission->MissionDesc(), testing::Not(testing::HasSubstr("MissionDesc")));
  }
  EXPECT_EQ(used.size(), Enumerators(GoalType{}).size() - 1) << "every kind of goal but none is used";
}

TEST_F(CampaignStages, EveryMissionIsFlownUnderTheSkyOfItsChapter) {
  for (const frontend::Mission* mission : Missions) {
    EXPECT_EQ(action::LoadStage(mission->SceneName)->Sky, frontend::SkyOf(*mission->GetChapter()))
        << mission->MissionId;
  }
}

TEST_F(CampaignStages, FlyingStraightAheadWinsNothingAfterThePrologue) {
  for (const frontend::Mission* mission : Missions) {
    if (mission->GetChapter()->IsChapterPrologue()) continue;
    // One solid thing at X 0, at whatever row, is enough to satisfy the check.
    const auto blocks = [](const bot::Thing& thing) { return thing.X == 0 && thing.IsSolid(); };
    EXPECT_TRUE(std::ranges::any_of(Layout(mission->SceneName).Things, blocks)) << mission->MissionId;
  }
}

}  // namespace
}  // namespace tests
