// What the campaign's tests share: the names of its stages, and a player who owns every ship with its starting deck.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "action/stage/stage_assets.h"
#include "bot/situation.h"
#include "core/tuning/constants.h"
#include "driver/story.h"
#include "frontend/tutorials/tutorial_info.h"
#include "support/game_test.h"

namespace tests {

inline constexpr int ShipTypeCount = 4;
inline constexpr int ChapterCount = 13;
inline constexpr int ScrambleGroupCount = 7;
inline constexpr int ArcadeLevelCount = 7;

inline std::string ArcadeLevel(int number) { return "Arcade" + std::to_string(number); }

// Every stage that the game can draw from the group.
inline std::vector<std::string> ScrambleStages(int group) {
  const std::string prefix = std::to_string(group) + "_";
  std::vector<std::string> names;
  for (int number = 1; number <= core::Constants::PLAYER_LEVEL_SCENARIO_GROUP_COUNT.at(prefix); ++number) {
    names.push_back(prefix + std::to_string(number));
  }
  return names;
}

// The stage as it lies before the run begins.
inline bot::Situation Layout(const std::string& stage) {
  return bot::SituationAtStart(action::LoadStage(stage).value());
}

// Asteroids, mines, enemies and towers: whatever is not there to be taken.
inline int HazardsIn(const std::string& stage) {
  return static_cast<int>(
      std::ranges::count_if(Layout(stage).Things, [](const bot::Thing& thing) { return !thing.IsItem(); }));
}

class CampaignTest : public GameTest {
 protected:
  // The ships stand in the record in the order of their types; the fighter has had the prologue's gifts.
  void LaunchWithEveryShip() {
    LaunchWithRecord();
    driver::GiveStoryCards(frontend::TutorialInfo::LastTutorialMissionId);
    for (int type = 1; type < ShipTypeCount; ++type) core::ShipModel::BuyShip(core::ShipType{type});
  }
};

}  // namespace tests
