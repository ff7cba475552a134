/*
 * Asks Scenes() for scenes and overlays, lets frames pass and checks where the game ends up. A
 * request takes effect over the following frames, so the tests call RunFrames or SettledScene
 * before they look. Where a request leads depends on the flags in Record(), on the mode being
 * played and on what CurrentContinueStruct still holds as due.
 */
#include <set>

#include "core/clock/time_controller.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::GameMode;
using core::Record;
using core::Scenes;

class SceneFlow : public HubTest {
 protected:
  // Asks for the mission but may end in a lesson instead, as with 44 and 48 on a record that has
  // not had theirs.
  void FlyMission(int id) {
    Scenes().SelectMission(MissionTemplate(id));
    Scenes().LoadCurrentMission();
    RunFrames(2);
  }

  std::string AfterContinue() {
    Scenes().Continue();
    return SettledScene();
  }
};

TEST_F(SceneFlow, AnOverlayIsRefusedFromItsRequestUntilItsUnloadHasCalledBack) {
  int built = 0;
  std::string calls;
  Catalog["Configuration"] = [&](engine::Scene&) { ++built; };
  Scenes().LoadSettings([&](engine::Scene&) { calls += "first "; });
  Scenes().LoadSettings([&](engine::Scene&) { calls += "second "; });
  RunFrames(2);
  Scenes().UnloadSettings([&] {
    calls += "closed";
    // Asked from inside the unload's own callback, the overlay still counts as open, so this
    // request is dropped and built stays at 1.
    Scenes().LoadSettings();
  });
  RunFrames(4);
  EXPECT_EQ(calls, "first closed");
  EXPECT_EQ(built, 1);

  Scenes().LoadSettings();
  RunFrames(2);
  EXPECT_EQ(built, 2);
}

TEST_F(SceneFlow, AnOverlayClosedBeforeItHasLoadedDoesNotStay) {
  Scenes().LoadStore();
  Scenes().UnloadStore();
  RunFrames(2);
  EXPECT_FALSE(engine::Scenes::Find("Store"));
}

TEST_F(SceneFlow, AnOfferTakesThePauseScreenWithIt) {
  Scenes().LoadOutOfCards();
  Scenes().LoadGamePaused();
  RunFrames(2);
  // Keeps one entry per callback, so the comparison with a single true checks both that it came
  // once and that both scenes were gone by then.
  std::vector<bool> bothGone;
  Scenes().UnloadOutOfCards(
      [&] { bothGone.push_back(!engine::Scenes::Find("gamePaused") && !engine::Scenes::Find("outOfCards")); });
  RunFrames(4);
  EXPECT_EQ(bothGone, std::vector{true});
  EXPECT_FALSE(Scenes().AnyActionLoopAdditiveSceneLoaded());

  bool atOnce = false;
  Scenes().UnloadGamePaused([&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

TEST_F(SceneFlow, ASceneChangeFreesTheOverlaysAndTheClock) {
  Scenes().LoadGamePaused();
  // The test does not start the clock again; the scene change has to.
  core::GameClock().StopTime(true);
  RunFrames(2);
  Scenes().LoadArcadeBegin();
  RunFrames(2);
  EXPECT_FALSE(Scenes().IsLoaded(core::Overlay::GamePaused));
  EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(SceneFlow, HomeWaitsForTheRecordAndForTheFirstTutorial) {
  core::Status().ResetApp();
  // There is no record yet, so the request has to wait. LoadDefaults below completes it without a
  // second call to LoadHome.
  Scenes().LoadHome();
  EXPECT_EQ(SettledScene(), "");
  core::Status().LoadDefaults();
  EXPECT_EQ(SettledScene(), "WelcomeFirstTime");

  Scenes().LoadTutorial();
  EXPECT_EQ(SettledScene(), "Mission41");
  Scenes().EndActionLoop(false);
  EXPECT_EQ(SettledScene(), "MissionEnd");
  Scenes().LoadHome();
  EXPECT_EQ(SettledScene(), "NewHome");
  EXPECT_EQ(Scenes().CurrentGameMode(), GameMode::None);
  EXPECT_EQ(core::Hub().CurrentMission(), nullptr);
}

TEST_F(SceneFlow, ALessonComesBeforeItsMissionAndCostsNoAttempt) {
  FlyMission(44);
  EXPECT_EQ(SettledScene(), "TutShipNewDiagonals");
  EXPECT_TRUE(Record().FirstLevelsPointersDone);

  Record().GetCardsInfo1Done = true;
  Scenes().LoadCurrentMission();
  EXPECT_EQ(SettledScene(), "Mission44");
  // Two loads of mission 44 were asked for, but the first one led to the lesson and must not
  // count.
  EXPECT_EQ(Record().GetMissionStatus(44)->Attempts, 1);
  FlyMission(48);
  EXPECT_EQ(SettledScene(), "TutShipNew3cards");
}

TEST_F(SceneFlow, ContinueShowsWhatIsDueInOrder) {
  FlyMission(43);
  core::ContinueStruct& due = Scenes().CurrentContinueStruct;
  // Everything is due at once, so the order of the scenes shows their priority. Continue drops the
  // incomplete ship by itself after showing it; the other three stay due until the test clears
  // them.
  due = {.SuppliesRecovered = 1, .RaisedLevels = {"2"}, .ChapterFinished = true, .ShowTutShipIncomplete = true};

  EXPECT_EQ(AfterContinue(), "TutShipIncomplete");
  EXPECT_EQ(AfterContinue(), "RaisedLevel");
  due.RaisedLevels.clear();
  EXPECT_EQ(AfterContinue(), "SuppliesRecovered");
  due.SuppliesRecovered = 0;
  EXPECT_EQ(AfterContinue(), "ChapterCompleted");
  due.ChapterFinished = false;
  EXPECT_EQ(AfterContinue(), "MissionSelection");
}

TEST_F(SceneFlow, TheFirstMissionsLeadStraightToTheNextBriefing) {
  FlyMission(41);
  SaveGoals(41, true);
  EXPECT_EQ(AfterContinue(), "LevelBegin");
  EXPECT_EQ(core::Hub().CurrentMission()->MissionId, 42);
  // Exactly one is left, so the briefing for 42 has replaced the object of mission 41.
  EXPECT_EQ(engine::FindAllWithTag(core::Constants::TAG_MISSION_OBJECT).size(), 1u);
}

TEST_F(SceneFlow, EachModeHasItsWaysOut) {
  Record().TutorialComboDone = Record().AvoidMissionSelectDone = true;
  const std::function<void()> waysOut[] = {[] { Scenes().EndActionLoop(true); }, [] { Scenes().EndActionLoop(false); },
                                           [] { Scenes().Restart(); }, [] { Scenes().Continue(); }};
  const std::pair<std::function<void()>, std::array<std::string, 4>> modes[] = {
      {[&] { FlyMission(101); }, {"MissionSelection", "MissionEnd", "LevelBegin", "MissionSelection"}},
      {[] { Scenes().StartInstantAction(); }, {"NewHome", "InstantActionEnd", "NewHome", "NewHome"}},
      {[] { Scenes().LoadArcadeLevel("Arcade1"); }, {"ArcadeEnd", "ArcadeEnd", "ArcadeBegin", "ArcadeBegin"}}};

  for (const auto& [start, scenes] : modes) {
    for (int way = 0; way < 4; ++way) {
      // Leaves diamonds over from an earlier run, so the 0 below shows that starting a mode resets
      // them.
      core::Status().AddCurrentActionLoopDiamondAmount(3);
      start();
      EXPECT_EQ(core::Status().CurrentActionLoopDiamondAmount(), 0);
      waysOut[way]();
      EXPECT_EQ(SettledScene(), scenes[way]) << way;
    }
  }
}

TEST_F(SceneFlow, ScrambleDrawsEveryStageOfTheShipsGroupButNeverTwiceInARow) {
  core::CurrentShip().Level = 60;
  std::set<std::string> seen;
  std::string last;
  // Nine stages without repeats: if drawn evenly, the chance that a hundred runs miss one is about
  // 1 in 70,000.
  for (int run = 0; run < 100; ++run) {
    Scenes().StartInstantAction();
    EXPECT_NE(SettledScene(), last);
    // insert returns the place of the name whether it was new or already there.
    last = *seen.insert(SettledScene()).first;
  }
  EXPECT_THAT(seen, testing::ElementsAre("7_1", "7_2", "7_3", "7_4", "7_5", "7_6", "7_7", "7_8", "7_9"));
  EXPECT_EQ(Record().ScrambleSlots(), core::Constants::SCRAMBLE_MAX_SLOTS);
}

}  // namespace
}  // namespace tests
