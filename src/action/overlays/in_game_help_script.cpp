/*
 * Closes the help by unloading its scene and then letting the game clock run again.
 */
#include "action/overlays/in_game_help_script.h"

#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"

namespace action {

void InGameHelpScript::CloseAction() {
  core::Scenes().UnloadInGameHelp();
  core::GameClock().ResumeTime();
}

}  // namespace action
