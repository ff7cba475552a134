/*
 * Checks the hub over its whole life: a second copy, a cloud that fails or holds newer data,
 * resets, trips to the background and objects that outlive a run. Most tests bring the game to a
 * scene, send it away with GoAwayFor and look at the scene that has settled afterwards. Cloud work
 * needs several rounds of answers, so Settle must run before results are read. Catalog entries
 * stand in for real scenes, either counting loads or building a run.
 */
#include "support/hub_test.h"

#include "action/pad/canvas_cards_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_controller.h"
#include "action/weapons/weapon_controller.h"
#include "core/clock/time_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/save/save_controller.h"

namespace tests {
namespace {

using core::Hub;
using core::Record;
using core::Scenes;

class HubLife : public HubTest {
 protected:
  // The clock jumps while the game is in the background, so no frames are played for the time
  // away. Settling afterwards lets the cloud requests of the return finish.
  void GoAwayFor(double seconds) {
    Engine.SetInBackground(true);
    Clock.Advance(seconds);
    Engine.SetInBackground(false);
    Settle();
  }

  // A cloud load or save is a chain of requests.
  void Settle() {
    // Each round may only bring the answer that triggers the next request, so one is not enough
    // for a chain.
    for (int i = 0; i < 20; ++i) AwaitAnswers();
  }

  // The save type is set first, so that the load goes to the cloud.
  void UseCloud() {
    Hub().SaveController->SetCurrentSaveType(core::SaveType::PlayGames);
    Hub().LoadSaveGame();
    Settle();
  }
};

TEST_F(HubLife, ASecondHubLeavesTheLiveOneAlone) {
  const core::GameManager* live = &Hub();
  Record().TotalGoldAmount = 77;
  const engine::Ref<engine::GameObject> copy = engine::Instantiate(app::BuildHub);
  const engine::Ref<engine::GameObject> loader =
      engine::Instantiate([](auto& object) { object.template Add<app::Loader>(); });
  // Gives both newcomers the frames in which they remove themselves; the refs then test false.
  RunFrames();

  EXPECT_FALSE(copy || loader);
  EXPECT_EQ(core::GameManager::Instance, live);
  EXPECT_EQ(Record().TotalGoldAmount, 77);
}

TEST_F(HubLife, AnUnreachableCloudFallsBackToTheFileForGood) {
  Record().TotalGoldAmount = 4321;
  // Puts 4321 in the local file before the hub goes, as that is the copy the fallback has to find.
  core::Status().PersistCurrentProgress(true);
  engine::Destroy(Hub());
  RestartPlatform(R"({"Server": "http://127.0.0.1:1"})");
  // Set between the platform's restart and the launch, so the new hub starts out wanting the
  // cloud.
  platform::Preferences().SetString("SaveType", "PlayGames");
  LaunchHub();
  Settle();

  EXPECT_EQ(Record().TotalGoldAmount, 4321);
  // The save type itself has changed, so the cloud is given up and not merely skipped once.
  EXPECT_EQ(Hub().SaveController->CurrentSaveType(), core::SaveType::Local);
}

TEST_F(HubLife, OnlyANewerCloudCopyRestartsTheGame) {
  UseCloud();
  Scenes().LoadMissionBegin(MissionTemplate(101));
  core::Status().PersistCurrentProgress(true);
  RunFor(6);
  Settle();
  GoAwayFor(10);
  EXPECT_EQ(SettledScene(), "LevelBegin");

  // As if another device had played on: the cloud's stamp is later than ours.
  RunFor(6);
  Settle();
  // Moving our own stamp back an hour makes the cloud's copy the newer one. The gold of 1 marks
  // the local record, so its replacement by the initial gold proves that the cloud's copy was
  // loaded.
  Record().LastUpdatedOn -= std::chrono::hours(1);
  Record().TotalGoldAmount = 1;
  GoAwayFor(10);
  EXPECT_EQ(SettledScene(), "Intro");
  EXPECT_EQ(Hub().CurrentMission(), nullptr);
  EXPECT_EQ(Record().TotalGoldAmount, core::Constants::INITIAL_GOLD);
}

TEST_F(HubLife, AResetOvertakesTheFightThatWasJustTapped) {
  Scenes().LoadMissionBegin(MissionTemplate(101));
  // Only queues the fight behind a transition. The reset comes before it ends, and the mission
  // must not load on top of the intro.
  core::Transitions().NewTransitionIn([] { Scenes().LoadCurrentMission(); });
  Hub().Reset();
  RunFor(1);
  EXPECT_EQ(SettledScene(), "Intro");
}

TEST_F(HubLife, ALongPauseReloadsTheHomeScreen) {
  int loads = 0;
  Catalog["NewHome"] = [&](engine::Scene&) { ++loads; };
  Record().TutorialComboDone = true;
  Scenes().LoadHome();
  RunFrames(2);

  // The limit lies between 899 and 901 seconds away; the first trip leaves the count of loads at
  // 1.
  GoAwayFor(899);
  EXPECT_EQ(loads, 1);
  GoAwayFor(901);
  EXPECT_EQ(loads, 2);
}

TEST_F(HubLife, TheBackgroundPausesAStoryRunHoweverLong) {
  Catalog["Mission101"] = BuildRun;
  Scenes().SelectMission(MissionTemplate(101));
  Scenes().LoadCurrentMission();
  RunFrames(2);

  GoAwayFor(5000);
  EXPECT_EQ(SettledScene(), "Mission101");
  // The pause screen lies over the run, so the settled scene is still the mission. 5000 seconds
  // would have reloaded the home screen.
  EXPECT_TRUE(engine::Scenes::Find("gamePaused"));
  EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(HubLife, ARunThatIsStoppedOrBeingLeftGetsNoPauseScreen) {
  Catalog["Arcade1"] = BuildRun;
  Scenes().LoadArcadeLevel("Arcade1");
  RunFrames(2);
  core::GameClock().StopTime(true);
  GoAwayFor(1);
  EXPECT_FALSE(engine::Scenes::Find("gamePaused"));

  core::GameClock().ResumeTime();
  // No frame is played before the game goes away, so it leaves while the run's scene is still on
  // its way out.
  Scenes().EndActionLoop(false);
  GoAwayFor(1);
  EXPECT_EQ(SettledScene(), "ArcadeEnd");
  EXPECT_FALSE(engine::Scenes::Find("gamePaused"));
}

// Code that outlives its run, such as a late callback, finds the run's objects gone.
TEST_F(HubLife, ARunsObjectUsedAfterTheRunIsALoggedBugNotACrash) {
  // This owner belongs to no run, so its callbacks fire although no run's controllers exist. Each
  // access has a callback of its own, so that a failure in one does not keep the next from
  // running.
  auto& owner = NewObject().Add<engine::Component>();
  owner.Invoke(0, [] { Hub().StageController()->playerReachedStageEnd = true; });
  owner.Invoke(0, [] { Hub().PlayerController()->SetComboMultiplier(1); });
  owner.Invoke(0, [] { Hub().WeaponController()->StopGatling(); });
  owner.Invoke(0, [] { Hub().CanvasCardsController()->UpdateCanvasCardsUI(); });
  RunFrames();
  EXPECT_THAT(
      std::exchange(Bugs, {}),
      testing::ElementsAre(testing::HasSubstr("StageController"), testing::HasSubstr("PlayerController"),
                           testing::HasSubstr("WeaponController"), testing::HasSubstr("CanvasCardsController")));
}

}  // namespace
}  // namespace tests
