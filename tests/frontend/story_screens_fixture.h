// The game with the screens around a run, but an empty scene in place of the run itself and of every other screen, so
// that a test can say how the run went.
#pragma once

#include <set>

#include "core/flow/transitions_controller.h"
#include "driver/story.h"
#include "economy/quests/challenge_controller.h"
#include "frontend/story/chapter_controller.h"
#include "support/game_test.h"

namespace tests {

using driver::PlayUpTo;

// Base for tests that need the story's menus but no flying. A test opens a briefing or a scramble,
// states what the run brought in, and ends it, after which the real result screen takes over.
class StoryScreensTest : public GameTest {
 protected:
  void SetUp() override {
    // Set before the launch, so that the game finds its scenes through this function from the
    // start. A scene missing from the set is replaced silently, so a test that needs another real
    // screen has to add its name here.
    Options.Scenes = [](std::string_view name) -> engine::SceneBuilder {
      const std::set<std::string_view> real = {app::FirstScene,    "MissionSelection",  "LevelBegin",
                                               "MissionEnd",       "InstantActionEnd",  "ChapterCompleted",
                                               "NewShipAnimation", "TutShipIncomplete", "TutShipNewDiagonals",
                                               "TutShipNew3cards", "EditShips"};
      if (real.contains(name)) return app::FindScene(name);
      // An empty scene has nothing of its own to finish the transition into it, so its builder
      // does that.
      return [](engine::Scene&) { core::Transitions().NewTransitionOut(); };
    };
    LaunchWithRecord();
    // These flags can be set only after the launch, which provides the record. They mark one-time
    // steps as done, so that they do not come between a test and its screen.
    core::Record().TutorialComboDone = core::Record().AvoidMissionSelectDone = true;
    core::Record().RateAskedVersion = "1.0";
  }

  static const frontend::Mission& MissionTemplate(int id) { return *core::Story().GetMission(id); }

  // Goals left out are saved as not met: SaveGoals(42, true) records the first goal alone.
  static void SaveGoals(int missionId, bool first, bool second = false, bool third = false) {
    core::Record().SetMissionStatus(std::make_shared<core::MissionStatusModel>(missionId, 0, first, second, third));
  }

  void OpenBriefing(int missionId) {
    core::Scenes().LoadMissionBegin(MissionTemplate(missionId));
    Game->Frame();
    Game->Until("LevelBegin");
  }

  struct Haul {
    int Xp = 0;
    int Gold = 0;
    int Diamonds = 0;
    int Boxes = 0;
  };

  // The haul is added while the run is still going, because ending it leads on to the result
  // screen. The caller names that screen, since a mission and a scramble end on different ones.
  void EndRun(const Haul& haul, std::string_view resultScene) {
    core::Status().AddCurrentActionLoopPointsAmount(haul.Xp, 1);
    core::Status().AddCurrentActionLoopGoldAmount(haul.Gold, 1);
    core::Status().AddCurrentActionLoopDiamondAmount(haul.Diamonds);
    core::Status().AddCurrentActionLoopLootBoxAmount(haul.Boxes);
    core::Scenes().EndActionLoop(false);
    Game->Until(resultScene);
  }

  // From the briefing to the result screen.
  void FlyMission(int missionId, std::array<bool, 3> met, const Haul& haul) {
    OpenBriefing(missionId);
    core::Scenes().LoadCurrentMission();
    Game->Until(MissionTemplate(missionId).SceneName);
    // The goals are set on the hub's current mission, not on the template, and only once the run's
    // scene is up. The run must not have ended yet, or the result screen would miss them.
    for (size_t i = 0; i < met.size(); ++i) core::Hub().CurrentMission()->Goals()[i]->accomplished = met[i];
    EndRun(haul, "MissionEnd");
  }

  void FlyScramble(const Haul& haul) {
    core::Scenes().StartInstantAction();
    Game->Wait(0.5);
    EndRun(haul, "InstantActionEnd");
  }

  // Lets the opening animation finish first.
  std::vector<std::string> SettledTexts() {
    Game->Wait(2);
    return Game->Texts();
  }
};

}  // namespace tests
