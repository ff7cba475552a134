/*
 * Runs a chain of panels, one step at a time. Advance compares the player's action with TriggerOf
 * for the present step and, on a match, goes through SetupStep to GoTo, which swaps the panels and
 * lets the clock run between them. Skipping bypasses the chain: it books the goals, experience and
 * currency, saves, and leaves through a transition.
 */
#include "action/tutorials/tutorial_combo_script.h"

#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/xp_level_status.h"
#include "engine/ui/widget_tweens.h"
#include "frontend/story/chapter_controller.h"
#include "online/analytics/analytics_controller.h"

namespace action {

using namespace engine;
using online::AnalyticsController;
using enum TutorialComboStep;

namespace {

constexpr float FadeSeconds = 0.3f;

// The later two let the combo that was just started fly to its end.
float TimeToShow(TutorialComboStep step) {
  switch (step) {
    case TutStep1: return 0.3f;
    case TutStep4: return 0.9f;
    case TutStep10: return 1.4f;
    default: return 0;
  }
}

// Gives the points of those that were not met before.
std::int64_t MeetAllGoals(frontend::Mission& mission) {
  const frontend::Chapter& chapter = *mission.GetChapter();
  std::int64_t points = 0;
  for (int i = 0; i < frontend::Mission::GoalCount; ++i) {
    frontend::GoalStruct& goal = *mission.Goals()[i];
    goal.accomplished = true;
    // Goals met on an earlier run add no points and send no event.
    if (!goal.IsNewlyAccomplished()) continue;
    points += goal.points;
    AnalyticsController::GoalAccomplished(i + 1, mission.MissionId, *mission.GetMissionStatus());
    // Only the first goal moves the chapter's progress. Mission number 3 in a chapter of 10 gives
    // 0.3; without the casts the division would drop the fraction.
    if (i > 0) continue;
    core::Record().CurrentChapterPercentProgress =
        static_cast<float>(core::Story().GetMissionNumber(chapter, mission)) /
        static_cast<float>(chapter.Missions.size());
  }

  // Has to be read before the commit, so that completion is reported just when this call brought
  // it about.
  const bool hadAllGoals = mission.AllGoalsCompleted();
  mission.CommitGoals();
  if (!hadAllGoals) AnalyticsController::MissionCompleted(mission.MissionId, *mission.GetMissionStatus());
  return points;
}

}  // namespace

void TutorialComboScript::Start() {
  for (const Ref<Widget>& panel : TutStepObjects) core::Utils::TutorialObjectInitialConfig(panel.Get());
  core::Utils::TutorialObjectInitialConfig(SkipTutorial.Get());
}

TutorialComboStep TutorialComboScript::GetCurrentStep() {
  const TutorialComboScript* script = GetScript();
  return script ? script->_currentStep : Disabled;
}

TutorialComboTrigger TutorialComboScript::TriggerOf(TutorialComboStep step) {
  // Whatever isn't named here counts as Card, even Disabled, which is why Advance rules that out
  // first.
  if (step == TutStep4) return TutorialComboTrigger::ContinueButton;
  const bool endsCombo = step == TutStep3 || step == TutStep9 || step == TutStep14;
  return endsCombo ? TutorialComboTrigger::ComboButton : TutorialComboTrigger::Card;
}

void TutorialComboScript::SetupStep(TutorialComboStep step) {
  if (TutorialComboScript* script = GetScript()) script->GoTo(step);
}

void TutorialComboScript::Advance(TutorialComboTrigger trigger) {
  const TutorialComboStep step = GetCurrentStep();
  // Relies on the enum's order: TutStep14 is 13, and one more is Disabled, which ends the
  // tutorial.
  if (step != Disabled && TriggerOf(step) == trigger) SetupStep(TutorialComboStep{static_cast<int>(step) + 1});
}

void TutorialComboScript::GoTo(TutorialComboStep step) {
  // The step changes at once, before any fade, so callers of GetCurrentStep see the new one while
  // the old panel is still going.
  const TutorialComboStep left = std::exchange(_currentStep, step);
  TutCompleteMask->SetActive(true);
  Tween change = Sequence();
  if (left != Disabled) {
    // The enum counts from 0, so leaving TutStep1 sends "ComboTutStep1".
    AnalyticsController::SendSimpleCustomEventToBothServices("ComboTutStep" +
                                                             std::to_string(static_cast<int>(left) + 1));
    // Resumes right away rather than after the fade, so the game already moves while the old panel
    // goes and during the wait.
    core::GameClock().ResumeTime();
    change.Then(Fade(left, false));
  }
  if (step != Disabled) {
    // From TutStep3 to TutStep4 the old panel fades for 0.3 seconds, 0.9 pass, and the new one
    // fades in for 0.3, so the clock stops after about 1.5.
    change.Wait(TimeToShow(step)).Then(Fade(step, true)).Call([] {
      // The pause screen's own stop must stay forced.
      if (!core::Scenes().AnyActionLoopAdditiveSceneLoaded()) core::GameClock().StopTime(false);
    });
  }
  // The mask goes last, once the new panel is fully shown. Real time keeps the change going when
  // the game clock stands still.
  Play(change.Call([this] { TutCompleteMask->SetActive(false); }).RealTime().Late());
}

Tween TutorialComboScript::Fade(TutorialComboStep step, bool shown) {
  // Disabled would index one past the end of the array, so GoTo checks for it before both of its
  // calls.
  std::vector<Widget*> parts = {TutStepObjects[static_cast<size_t>(step)].Get()};
  // TutStep4 has no skip button: it fades out with TutStep3 and returns with TutStep5.
  if (step != TutStep4) parts.push_back(SkipTutorial.Get());
  Tween fade;
  for (Widget* part : parts) {
    // A part has to be active while it fades, so it is switched on first in both directions, and
    // off only after a fade to 0.
    fade.At(0, Sequence()
                   .Call([part] { part->SetActive(true); })
                   .Then(FadeTo(*part, shown ? 1 : 0, FadeSeconds))
                   .Call([part, shown] { part->SetActive(shown); }));
  }
  return fade;
}

void TutorialComboScript::SkipButtonAction() {
  AnalyticsController::FirstTutorialSkip();
  const core::PlayerStatus& run = core::Status();
  // Adds the points of the newly met goals to what the run has earned so far; MeetAllGoals also
  // commits those goals.
  const std::int64_t xp = run.CurrentActionLoopXpAmount() + MeetAllGoals(*core::Hub().CurrentMission());

  core::ShipModel& ship = core::CurrentShip();
  const core::XpLevelStatusStruct reached =
      core::XpProgressionStatusStruct::StatusStructWithData(ship, xp).CurrentlevelStatus;
  ship.Level = reached.Level;
  ship.Experience = reached.XpPoints;
  ship.UpdatePercent();

  core::Record().TotalGoldAmount += run.CurrentActionLoopGoldAmount();
  core::Record().totalDiamondAmount += run.CurrentActionLoopDiamondAmount();
  core::Record().TutorialComboDone = true;
  // Saves once everything above is booked, before the transition can leave the scene.
  core::Persist();

  core::Scenes().CurrentContinueStruct = {.RaisedLevelsShipType = core::ShipType::ShipTypeFighter,
                                          .ShowTutShipIncomplete = true};
  core::Transitions().NewTransitionIn([] { core::Scenes().Continue(); });
}

}  // namespace action
