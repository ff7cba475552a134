/*
 * Turns the first request to close into a transition that ends the action loop, and ignores the
 * later ones.
 */
#include "action/overlays/game_over_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"

namespace action {

void GameOverScript::Close() {
  // The old value decides, so a second tap during the transition starts nothing.
  if (!std::exchange(_closing, true)) EndRunAsLost();
}

void EndRunAsLost() {
  core::Transitions().NewTransitionIn([] { core::Scenes().EndActionLoop(true); });
}

}  // namespace action
