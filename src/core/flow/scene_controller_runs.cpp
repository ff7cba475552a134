// The half of SceneController that starts runs and routes the player after them.

#include <utility>

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/base/random.h"
#include "frontend/results/chapter_completed_script.h"
#include "frontend/story/chapter_controller.h"
#include "frontend/story/mission_object.h"
#include "frontend/tutorials/tutorial_info.h"
#include "online/analytics/analytics_controller.h"
#include "online/video/monetization_controller.h"

namespace core {
namespace {

using frontend::TutorialInfo;
using online::AnalyticsController;

// Sets the flag only while the current mission has the given id. `done` refers to a field of the
// record, so Persist() marks that very change, and a flag already set returns early without
// marking the record again.
void PassMilestone(bool& done, int missionId) {
  if (done || Hub().CurrentMission()->MissionId != missionId) return;
  done = true;
  Persist();
}

}  // namespace

void SceneController::CleanGameMode() {
  for (Overlay overlay : {Overlay::OutOfCards, Overlay::OutOfShips, Overlay::GamePaused}) SetLoaded(overlay, false);
  _currentGameMode = GameMode::None;
  DestroyCurrentMissionObject();
  CurrentContinueStruct = {};
}

void SceneController::DestroyCurrentMissionObject() {
  if (engine::GameObject* object = engine::FindWithTag(Constants::TAG_MISSION_OBJECT)) engine::Destroy(*object);
}

// Sets the mode and wipes what the previous run left due, so Continue() cannot show an old reward.
// It leaves the mission object alone, unlike CleanGameMode().
void SceneController::BeginRun(GameMode mode) {
  _currentGameMode = mode;
  CurrentContinueStruct = {};
  Hub().MonetizationController->ResetMonetizationValues();
  Status().ResetCurrentActionLoopStatus();
}

void SceneController::SelectMission(const frontend::Mission& missionTemplate) {
  _selectedChapter = missionTemplate.GetChapter();
  // The old mission object has to go before the new one takes the same tag, because
  // DestroyCurrentMissionObject() looks up one object by that tag. The mode stays None until
  // LoadCurrentMission() begins the run.
  CleanGameMode();
  engine::GameObject& object = engine::Scenes::Persistent().Add("Mission");
  object.SetTag(Constants::TAG_MISSION_OBJECT);
  object.Add<frontend::MissionObject>().Mission = missionTemplate;
}

void SceneController::LoadMissionBegin(const frontend::Mission& missionTemplate) {
  SelectMission(missionTemplate);
  LoadCurrentMissionBegin();
}

void SceneController::LoadCurrentMissionBegin() {
  Hub().CurrentMission()->ResetGoals();
  LoadScene(SceneId::LevelBegin);
}

void SceneController::LoadCurrentMission() {
  frontend::Mission& mission = *Hub().CurrentMission();
  Progress& progress = Record();
  PassMilestone(progress.AvoidMissionSelectDone, TutorialInfo::AvoidMissionSelectUntilMissionId);
  PassMilestone(progress.FirstLevelsPointersDone, TutorialInfo::FirstLevelsPointersUntilMissionId);

  // Each of these screens sets its flag and comes back here.
  if (!progress.GetCardsInfo1Done && mission.MissionId == TutorialInfo::TutorialGetCards1MissionId) {
    LoadTutShipNewDiagonals();
    return;
  }
  if (!progress.GetCardsInfo2Done && mission.MissionId == TutorialInfo::TutorialGetCards2MissionId) {
    LoadTutShipNew3cards();
    return;
  }

  // Attempts and analytics come after the detours above, so a start that leaves for a card screen
  // and returns here counts once.
  AnalyticsController::StartMission(mission.MissionId);
  mission.AddAttempt();
  mission.ResetGoals();
  // CleanGameMode() must not be called here: it would destroy the mission object that this run is
  // about to play.
  BeginRun(GameMode::StoryMode);
  LoadScene(mission.SceneName);
}

void SceneController::LoadTutorial() {
  // Needs at least one chapter with one mission, since front() of an empty list is undefined.
  SelectMission(Story().Chapters.front().Missions.front());
  AnalyticsController::TutorialStartVelno();
  LoadCurrentMission();
}

void SceneController::StartInstantAction() {
  CleanGameMode();
  BeginRun(GameMode::InstantAction);

  Progress& progress = Record();
  // The upper bound is excluded: three ships give an index from 0 to 2.
  Status().CurrentShipIndex = engine::Random::Range(0, static_cast<int>(progress.AllShips.size()));
  progress.SetScrambleSlots(progress.ScrambleSlots() + 1);
  PersistNow();

  // Comes after the ship is drawn, because the level of the current ship picks the group of
  // stages.
  _lastInstantActionRandomLevel = DrawInstantActionLevel(CurrentShip().Level);
  LoadScene(_lastInstantActionRandomLevel);
  AnalyticsController::SkirmishStartFirebase();
}

// Builds a name from the group and a number from 1 to its count, and redraws while it equals the
// last one. With a count of 3 and the last stage ending in 2, only 1 or 3 can come out. A group of
// one stage must repeat, so `count > 1` keeps the loop from running forever. A level or group
// without an entry makes at() throw.
std::string SceneController::DrawInstantActionLevel(int shipLevel) const {
  const std::string& group = Constants::PLAYER_LEVEL_SCENARIO_GROUP.at(shipLevel);
  const int count = Constants::PLAYER_LEVEL_SCENARIO_GROUP_COUNT.at(group);
  std::string level;
  do {
    level = group + std::to_string(engine::Random::Range(1, count + 1));
  } while (count > 1 && level == _lastInstantActionRandomLevel);
  return level;
}

void SceneController::LoadArcadeLevel(std::string_view sceneName) {
  CleanGameMode();
  BeginRun(GameMode::ArcadeMode);
  LoadScene(sceneName);
  AnalyticsController::ArcadeStartFirebase();
}

void SceneController::EndActionLoop(bool gameOver) {
  switch (_currentGameMode) {
    case GameMode::StoryMode: EndStoryRun(gameOver); return;
    case GameMode::InstantAction:
      if (gameOver) {
        LoadHome();
      } else {
        LoadInstantActionEnd();
      }
      return;
    case GameMode::ArcadeMode: LoadArcadeEnd(); return;
    case GameMode::None: return;
  }
}

void SceneController::EndStoryRun(bool gameOver) {
  if (gameOver) {
    LoadMissionSelection(Hub().CurrentMission()->MissionId);
    return;
  }
  // Reached only when the mission was not lost, so a game over leaves the combo flag unset.
  PassMilestone(Record().TutorialComboDone, TutorialInfo::TutorialComboMissionId);
  LoadMissionEnd();
}

// Loads one due screen per call, in this fixed order, and follows the mode only when nothing is
// due. The incomplete ship flag is cleared here, but the raised levels and recovered supplies are
// not: they must be used up before the next call, or the same screen loads again.
void SceneController::Continue() {
  ContinueStruct& due = CurrentContinueStruct;
  if (std::exchange(due.ShowTutShipIncomplete, false)) {
    LoadTutShipIncomplete();
    return;
  }
  if (!due.RaisedLevels.empty()) {
    LoadRaisedLevel();
    return;
  }
  if (due.SuppliesRecovered > 0) {
    LoadSuppliesRecovered();
    return;
  }

  switch (_currentGameMode) {
    case GameMode::StoryMode: ContinueStory(); return;
    case GameMode::InstantAction: LoadHome(); return;
    case GameMode::ArcadeMode: LoadArcadeBegin(); return;
    case GameMode::None: return;
  }
}

void SceneController::ContinueStory() {
  if (CurrentContinueStruct.ChapterFinished) {
    // The ship type is captured by value, so the setup does not depend on CurrentContinueStruct,
    // which CleanGameMode() and BeginRun() reset.
    LoadChapterCompleted(
        [ship = CurrentContinueStruct.NewShipType](frontend::ChapterCompletedScript& screen) { screen.Setup(ship); });
    return;
  }
  if (Record().AvoidMissionSelectDone) {
    LoadMissionSelection(Hub().CurrentMission()->MissionId);
    return;
  }
  // Until the milestone is passed, the player goes straight to the next mission's begin screen
  // instead of the selection.
  LoadMissionBegin(Story().GetCurrentChapterChallengeEdition().GetCurrentMission(false));
}

void SceneController::Restart() {
  switch (_currentGameMode) {
    case GameMode::StoryMode: LoadCurrentMissionBegin(); return;
    case GameMode::InstantAction: LoadHome(); return;
    case GameMode::ArcadeMode: LoadArcadeBegin(); return;
    case GameMode::None: return;
  }
}

}  // namespace core
