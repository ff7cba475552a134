/*
 * Brings the record to the state of a player at a given mission, and starts missions without the
 * menus. Progress and cards are separate steps. `StartMission` gives the cards but marks nothing
 * as finished, so a caller who wants the earlier missions done calls `PlayUpTo` too.
 */
#include "driver/story.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "driver/driver.h"
#include "economy/quests/challenge_controller.h"
#include "frontend/story/chapter_controller.h"
#include "frontend/tutorials/tut_ship_scripts.h"
#include "frontend/tutorials/tutorial_info.h"

namespace driver {

// Follows the story's order, not the size of the ids. A chapter is finished once the loop passes
// its last mission, so stopping inside the third finishes two. An id that the story lacks finishes
// everything.
void PlayUpTo(int missionId) {
  for (const frontend::Chapter& chapter : core::Story().Chapters) {
    for (const frontend::Mission& mission : chapter.Missions) {
      if (mission.MissionId == missionId) return;
      core::Record().SetMissionStatus(
          std::make_shared<core::MissionStatusModel>(mission.MissionId, 0, true, false, false));
    }
    economy::ChallengeController::Perform(core::ChallengeType::FinishChapter, chapter.ChapterId);
  }
}

void GiveStoryCards(int missionId) {
  using frontend::TutorialInfo;
  if (missionId >= TutorialInfo::TutorialGetCards1MissionId) frontend::TutShipNewDiagonalsScript::Content.GiveGift();
  if (missionId >= TutorialInfo::TutorialGetCards2MissionId) frontend::TutShipNew3cardsScript::Content.GiveGift();
}

void StartMission(Driver& game, int missionId) {
  game.WaitFor("the record", [] { return core::GameManager::Instance && core::Status().currentProgress(); });
  const frontend::Mission* mission = core::Story().GetMission(missionId);
  if (!mission) throw DriveError(fmt::format("there is no mission {}", missionId));

  const auto& ships = core::Record().AllShips;
  const auto fighter = std::ranges::find(ships, core::Record().GetShip(core::ShipType::ShipTypeFighter));
  core::Status().CurrentShipIndex = static_cast<int>(fighter - ships.begin());
  GiveStoryCards(missionId);

  core::Scenes().SelectMission(*mission);
  // Works on the mission selected just above, so it has to come after `SelectMission`.
  core::Hub().CurrentMission()->RecallCommittedGoals();
  core::Scenes().LoadCurrentMission();
  game.Until(mission->SceneName);
}

}  // namespace driver
