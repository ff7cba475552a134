/*
 * Settles the run as the result screen starts, reports it, and then shows the totals with the
 * progression status that the settlement returned.
 */
#include "frontend/results/instant_action_end_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "economy/quests/challenge_controller.h"
#include "online/analytics/analytics_controller.h"

namespace frontend {

void InstantActionEndScript::Start() {
  const core::XpProgressionStatusStruct xpStatus = SettleRun();
  online::AnalyticsController::SendCustomEvent("Instant Action", RunParameters());
  // The challenge step needs both the instant action mode and at least one diamond from this run;
  // any other run is settled and shown without it.
  if (core::Scenes().CurrentGameMode() == core::GameMode::InstantAction &&
      core::Status().CurrentActionLoopDiamondAmount() > 0) {
    economy::ChallengeController::Perform(core::ChallengeType::FindDiamondInstantAction);
  }
  KeepSettlement();

  InstantEndTitleText->Value = core::Tr("InstantEndTitle");
  ShowTotals(xpStatus);
  core::Transitions().NewTransitionOut();
  online::AnalyticsController::SkirmishCompleteFirebase();
}

}  // namespace frontend
