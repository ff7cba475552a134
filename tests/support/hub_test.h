// A fixture with the real hub on a new player's record, but no screens: every scene is empty unless a test puts it in
// the catalogue. The story has the real one's ids with plain goals, so that tuning a mission breaks no test.
#pragma once

#include <gmock/gmock.h>

#include "app/hub_template.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "frontend/story/chapter_controller.h"
#include "platform/analytics/analytics_log.h"
#include "platform/storage/preference_store.h"
#include "support/platform_test.h"

namespace tests {

class HubTest : public PlatformTest {
 protected:
  void SetUp() override {
    platform::Preferences().SetString("SaveType", "Local");
    LaunchHub();
  }

  void LaunchHub() {
    OtherScenes = [](engine::Scene&) {};
    engine::Instantiate(app::BuildHub);
    core::Story().Chapters = PlainStory();
    RunFrames();
  }

  // The single scene once the pending changes are done.
  std::string SettledScene() {
    RunFrames(2);
    return core::Scenes().CurrentScene();
  }

  static const frontend::Mission& MissionTemplate(int id) { return *core::Story().GetMission(id); }

  static void SaveGoals(int missionId, bool first, bool second = false, bool third = false) {
    core::Record().SetMissionStatus(std::make_shared<core::MissionStatusModel>(missionId, 0, first, second, third));
  }

  // Stands in for the card pad, by which the hub knows a run.
  static void BuildRun(engine::Scene& scene) { scene.Add("Pad").SetTag(core::Constants::TAG_CANVAS_CARDS); }

  static std::vector<platform::AnalyticsEvent> EventsNamed(std::string_view name) {
    auto events = platform::Analytics().Read();
    std::erase_if(events, [name](const auto& event) { return event.Name != name; });
    return events;
  }

 private:
  static std::vector<frontend::Chapter> PlainStory() {
    std::vector<frontend::Chapter> chapters(13);
    for (int id = 0; id < std::ssize(chapters); ++id) {
      chapters[id].ChapterId = id;
      for (int number = 1; number <= 10; ++number) {
        frontend::Mission& mission = chapters[id].Missions.emplace_back();
        mission.MissionId = (id == 0 ? 40 : id * 100) + number;
        mission.SceneName = "Mission" + std::to_string(mission.MissionId);
        mission.firstGoal = {.goalType = frontend::GoalType::totalEnemiesDestroyed, .valueToMet = 2, .points = 300};
        mission.secondGoal = {.goalType = frontend::GoalType::goldCollected, .valueToMet = 3, .points = 150};
        mission.thirdGoal = {.goalType = frontend::GoalType::totalUsedActions, .valueToMet = 3, .points = 100};
      }
    }
    return chapters;
  }
};

}  // namespace tests
