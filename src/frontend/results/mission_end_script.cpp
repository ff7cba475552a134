/*
 * Settles a played mission and shows how it went. Start first rewards the new goals, since their
 * points feed the settlement, then commits the goals, keeps the settlement and fills the view.
 * What the chapter's progress brings, such as a granted ship, is gathered in _due. The quest's
 * state from before this mission is held in _previousQuest, which later decides whether a quest
 * panel is added and where its animation begins.
 */
#include "frontend/results/mission_end_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/quests/challenge_controller.h"
#include "economy/quests/quest_progression_script.h"
#include "frontend/story/chapter_controller.h"
#include "frontend/tutorials/tutorial_info.h"
#include "online/analytics/analytics_controller.h"

namespace frontend {
namespace {

using core::ChallengeType;
using core::Constants;
using economy::ChallengeController;
using online::AnalyticsController;

}  // namespace

void MissionEndScript::Start() {
  const Mission& mission = *core::Hub().CurrentMission();
  const Chapter& chapter = *core::Scenes().CurrentChapterScript();
  const core::XpProgressionStatusStruct xpStatus = SettleRun(RewardNewGoals(mission, chapter));
  CommitGoals(mission, chapter);
  KeepSettlement();
  UpdateView(mission, xpStatus);
  core::Transitions().NewTransitionOut();
}

// Reports the goals met for the first time, and gives their points.
std::int64_t MissionEndScript::RewardNewGoals(const Mission& mission, const Chapter& chapter) {
  std::int64_t points = 0;
  for (int i = 0; i < Mission::GoalCount; ++i) {
    const GoalStruct& goal = *mission.Goals()[i];
    // Goals met in an earlier run earn nothing again. If the main goal was already committed and
    // one bonus goal is new, only that bonus goal's points are returned and the mission is not
    // reported as finished a second time.
    if (!goal.IsNewlyAccomplished()) continue;
    AnalyticsController::GoalAccomplished(i + 1, mission.MissionId, *mission.GetMissionStatus());
    if (i == 0) ReportFinishedMission(mission, chapter);
    points += goal.points;
  }
  return points;
}

void MissionEndScript::ReportFinishedMission(const Mission& mission, const Chapter& chapter) {
  if (!chapter.IsChapterPrologue()) {
    core::Challenge& quest = *ChallengeController::GetAchievement(Constants::QUEST_EMPEROR);
    quest.CalculateCompletion();
    // The copy is taken after the completion is brought up to date and before Perform can advance
    // the quest, so the panel can start from the old values. The prologue takes no copy and so
    // gets no panel.
    _previousQuest = {quest.Count, quest.Completion, quest.Status};
    ChallengeController::Perform(ChallengeType::FinishMission);
  }

  // The last mission leads on to the next chapter, which starts at 0.
  const int count = static_cast<int>(chapter.Missions.size());
  const int number = ChapterController::GetMissionNumber(chapter, mission);
  // In a chapter of 10, mission 3 gives 0.3 and mission 10 gives 0. Both operands are cast because
  // an integer division would give 0 throughout.
  core::Record().CurrentChapterPercentProgress = static_cast<float>(number % count) / static_cast<float>(count);

  _due.ShowTutShipIncomplete = mission.MissionId == TutorialInfo::TutorialComboMissionId;
  if (mission.MissionId == TutorialInfo::LastTutorialMissionId) AnalyticsController::TutorialCompleteVelno();
}

void MissionEndScript::CommitGoals(const Mission& mission, const Chapter& chapter) {
  // These three states are read before the commit and compared after it, so ships, challenges and
  // reports follow from the change alone. Replaying a chapter that was already finished grants
  // nothing again.
  const bool wasFinished = chapter.CheckIfChapterIsFinished();
  const bool wasCompleted = chapter.CheckIfChapterIsCompleted();
  const bool hadAllGoals = mission.AllGoalsCompleted();
  mission.CommitGoals();
  core::Persist();

  _due.ChapterFinished = !wasFinished && chapter.CheckIfChapterIsFinished();
  if (_due.ChapterFinished) {
    GrantShipOf(chapter);
    ChallengeController::Perform(ChallengeType::FinishChapter, chapter.ChapterId);
  }
  if (!wasCompleted && chapter.CheckIfChapterIsCompleted()) {
    ChallengeController::Perform(ChallengeType::CompleteChapter, chapter.ChapterId);
  }
  if (!hadAllGoals && mission.AllGoalsCompleted()) {
    AnalyticsController::MissionCompleted(mission.MissionId, *mission.GetMissionStatus());
  }
}

void MissionEndScript::GrantShipOf(const Chapter& chapter) {
  for (const auto& [type, options] : Constants::DEFAULT_SHIP_OPTIONS) {
    // The search stops at the first ship tied to this chapter, whether or not BuyShip succeeds.
    // NewShipType is set only on success, and a chapter without a ship leaves it untouched.
    if (options.UnlockedInChapter != chapter.ChapterId) continue;
    if (core::ShipModel::BuyShip(type)) _due.NewShipType = type;
    return;
  }
}

void MissionEndScript::UpdateView(const Mission& mission, const core::XpProgressionStatusStruct& initialXpStatus) {
  const GoalStruct& main = mission.firstGoal;
  // Either flag is enough: the main goal met in this run, or already committed.
  const bool finished = main.accomplished || main.accomplishedAndCommitted;
  MissionAccomplishedContainer->SetActive(finished);
  MissionFailedContainer->SetActive(!finished);
  MissionAccomplishedText->Value =
      core::Tr(main.accomplishedAndCommitted ? "MissionEndTitle" : "MissionEndAccomplished");
  MissionFailedText->Value = core::Tr("MissionEndFailed");
  ObjectivesTitleText->Value = core::Tr("MissionEndGoals");

  for (int i = 0; i < Mission::GoalCount; ++i) {
    ConfigureObjective(Objectives[i], *mission.Goals()[i], i == 0 ? "MissionEndMain" : "MissionEndBonus");
  }
  ShowTotals(initialXpStatus);
  AddQuestProgression();
}

void MissionEndScript::ConfigureObjective(const Objective& objective, const GoalStruct& goal,
                                          std::string_view typeKey) {
  // A goal is missed when neither flag is set, and then shows the cross and no star. A newly met
  // goal shows its points, the check and the star; a committed one shows DoneImage and the star.
  const bool missed = !goal.accomplished && !goal.accomplishedAndCommitted;
  objective.Goal.Show(goal, typeKey);
  if (missed) objective.Goal.Text->Style.Ink = Constants::COLOR_OBJECTIVE_NOT_ACCOMPLISHED;
  // The type and the points copy the ink of the goal's text, so this has to follow the line that
  // recolours a missed goal.
  objective.Goal.TypeText->Style.Ink = objective.Points->Style.Ink = objective.Goal.Text->Style.Ink;

  objective.Points->Value = core::Tr("MissionEndXP", goal.points);
  objective.Points->SetActive(goal.IsNewlyAccomplished());
  objective.ImageOK->SetActive(goal.IsNewlyAccomplished());
  objective.ImageKO->SetActive(missed);
  objective.DoneImage->SetActive(goal.accomplishedAndCommitted);
  objective.Star->SetActive(!missed);
}

void MissionEndScript::ProgressBarAnimation() {
  ProgressBar->PointsAnimation();
  ShowQuestProgression();
}

void MissionEndScript::AddQuestProgression() {
  // There is no earlier state to start from unless the main goal was newly met outside the
  // prologue.
  if (!_previousQuest || core::Story().IsEmperorQuestRetired()) return;
  if (ChallengeController::GetAchievement(Constants::QUEST_EMPEROR)->IsDelivered()) return;
  _questPanel = economy::AddQuestProgression(*QuestProgressionContainer);
}

void MissionEndScript::ShowQuestProgression() {
  // A panel exists only if _previousQuest was set, so this check also covers the dereferences
  // below.
  if (!_questPanel) return;
  const core::Challenge& quest = *ChallengeController::GetAchievement(Constants::QUEST_EMPEROR);
  // The second argument tells whether this mission advanced the quest: a count going from 4 to 5
  // gives true, one that stays at 5 gives false.
  _questPanel->Setup(quest, _previousQuest->Count < quest.Count, _previousQuest->Completion, _previousQuest->Status);
}

}  // namespace frontend
