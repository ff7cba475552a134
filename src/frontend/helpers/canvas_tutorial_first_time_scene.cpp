#include "frontend/helpers/canvas_tutorial_first_time_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

void BuildCanvasTutorialFirstTime(Scene& scene) {
  GameObject& root = look::Layer(scene, "CanvasTutorialFirstTime");
  auto& help = root.Add<CanvasTutorialFirstTimeScript>();
  help.ArcadeHelpInfoScript = Group(root);
  help.ScrambleHelpInfo = Group(root);
  // WIRE(ArcadeHelpInfoScript): online::AddArcadeWelcome(*help.ArcadeHelpInfoScript);
  // WIRE(ScrambleHelpInfoScript): its first-time page goes into *help.ScrambleHelpInfo
}

}  // namespace frontend
