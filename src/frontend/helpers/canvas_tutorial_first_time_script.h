// The overlay that explains the arcade or the scramble before its first run. The page that it shows leads on from
// there.
#pragma once

#include "engine/scene/scene.h"

namespace frontend {

class CanvasTutorialFirstTimeScript : public engine::Component {
 public:
  void SetupArcadeTutorial() { ShowPage(true); }
  void SetupScrambleTutorial() { ShowPage(false); }

  engine::Ref<engine::GameObject> ArcadeHelpInfoScript, ScrambleHelpInfo;

 private:
  void ShowPage(bool arcade) {
    ArcadeHelpInfoScript->SetActive(arcade);
    ScrambleHelpInfo->SetActive(!arcade);
  }
};

void BuildCanvasTutorialFirstTime(engine::Scene& scene);

}  // namespace frontend
