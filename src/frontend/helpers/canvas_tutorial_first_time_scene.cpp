/*
 * Builds both pages as sibling groups and hands them to the script, which shows one and hides the
 * other. Both references must be set before a page is chosen, since ShowPage uses both each time.
 */
#include "economy/scramble/scramble_help_info_script.h"
#include "frontend/helpers/canvas_tutorial_first_time_script.h"
#include "look/kit.h"
#include "online/arcade/arcade_help_info_script.h"

namespace frontend {

using namespace engine;

void BuildCanvasTutorialFirstTime(Scene& scene) {
  GameObject& root = look::Layer(scene, "CanvasTutorialFirstTime");
  auto& help = root.Add<CanvasTutorialFirstTimeScript>();
  help.ArcadeHelpInfoScript = Group(root);
  help.ScrambleHelpInfo = Group(root);
  online::AddArcadeWelcome(*help.ArcadeHelpInfoScript);
  const auto scramble = look::Dialog(*help.ScrambleHelpInfo);
  scramble.Footer.SetActive(false);
  economy::AddScrambleHelpInfo(scramble.Body, Item(), true);
}

}  // namespace frontend
