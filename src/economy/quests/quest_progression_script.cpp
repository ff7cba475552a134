/*
 * Fills the quest panel and, when asked, plays the step from the old progress to the new one.
 * Setup first writes the starting state and then queues a tween that ends on the quest's current
 * values.
 */
#include "economy/quests/quest_progression_script.h"

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/challenge.h"
#include "engine/tween/tweens.h"
#include "frontend/home/new_home_controller.h"

namespace economy {
namespace {

constexpr float StepDelay = 0.5f;
constexpr float StepSeconds = 0.1f;

}  // namespace

void QuestProgressionScript::Setup(const core::Challenge& quest, bool animate, std::optional<float> previousCompletion,
                                   const std::string& previousStatus) {
  SetActive(true);
  ChallengeTitle->Value = quest.GetName();
  ChallengeDesc->Value = quest.GetDesc();
  ButtonText->Value = core::Tr("HomeRewardsButtonText");
  ButtonObject->SetActive(false);
  ChallengeStatus->Value = animate ? previousStatus : quest.Status;
  // Without animation the bar is full whatever the quest's completion says.
  QuestProgressBar->FillAmount = animate ? previousCompletion.value_or(0) : 1;
  if (!animate) return;

  engine::Shape& bar = *QuestProgressBar;
  // From 0.4 to 0.6 the bar rests at 0.4 for 0.5 s and then moves for 0.1 s. The status changes
  // after that, and is copied because the callback runs once Setup has returned.
  Play(engine::Sequence()
           .Wait(StepDelay)
           .Then(engine::FieldTo(bar, bar.FillAmount, quest.Completion.value_or(0), StepSeconds))
           .Call([this, status = quest.Status] { ChallengeStatus->Value = status; })
           .Then(engine::PunchScale(*ChallengeStatus, 0.3f, 0.6f))
           .RealTime());
}

void QuestProgressionScript::ButtonAction() {
  core::Scenes().LoadHome([](frontend::NewHomeController& home) { home.RewardsAction(); });
}

}  // namespace economy
