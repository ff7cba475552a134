/*
 * Steps through the levels gained in a run, one modal queue at a time. Start shows the first, and
 * the end of each queue calls NextRaisedLevel again until the list runs out. Rewards that are
 * already in the shared continue state are just shown; the others are credited here.
 */
#include "economy/raffles/raised_levels_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/unshown_rewards.h"
#include "economy/quests/challenge_controller.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"
#include "online/analytics/analytics_controller.h"

namespace economy {

void RaisedLevelsScript::Start() {
  ModalSet->OnQueueEnd = Owned([this] { NextRaisedLevel(); });
  NextRaisedLevel();
  core::Transitions().NewTransitionOut();
}

void RaisedLevelsScript::NextRaisedLevel() {
  core::ContinueStruct& due = core::Scenes().CurrentContinueStruct;
  if (RaisedLevelsIndex >= std::ssize(due.RaisedLevels)) {
    // Both lists are emptied together, because rewards are matched to levels by index.
    due.RaisedLevels.clear();
    due.RaisedLevelRewards.clear();
    core::ForgetUnshown();
    core::Transitions().NewTransitionIn([] { core::Scenes().Continue(); });
    return;
  }

  // The index moves on before the modals open, so their end callback finds the next level.
  const int index = RaisedLevelsIndex++;
  const std::string& level = due.RaisedLevels[index];
  const auto ship = core::Status().GetShip(due.RaisedLevelsShipType);
  online::AnalyticsController::SendCustomEvent("Level " + ship->TypeName(), {{"lv", level}});
  // With three levels and two stored rewards, indices 0 and 1 are shown as they are and index 2 is
  // credited below.
  if (index < std::ssize(due.RaisedLevelRewards)) {
    ModalSet->ShowRewards(due.RaisedLevelRewards[index]);
    return;
  }
  auto rewards = CreditLevel(level, ship);
  // The credit is saved before its panels open, so closing the game during them does not lose it.
  core::PersistNow();
  ModalSet->ShowRewards(std::move(rewards));
}

core::RewardQueue RaisedLevelsScript::CreditLevel(const std::string& level,
                                                  const std::shared_ptr<core::ShipModel>& ship) {
  ChallengeController::Perform(core::ChallengeType::LevelUp);
  // std::stoi throws if the level text does not begin with a number.
  ChallengeController::Perform(core::ChallengeType::LevelUpShip, static_cast<int>(ship->Type), std::stoi(level));
  return frontend::CreditRaisedLevel(level, ship);
}

void BuildRaisedLevel(engine::Scene& scene) {
  const auto screen = look::Screen(scene, "RaisedLevel");
  screen.Root.Add<RaisedLevelsScript>().ModalSet = frontend::AddModalSet(scene);
}

}  // namespace economy
