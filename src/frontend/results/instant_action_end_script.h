// The result screen of a scramble run: the totals and the doublers, without goals.
#pragma once

#include "frontend/results/result_screen.h"

namespace engine {
class Scene;
}

namespace frontend {

class InstantActionEndScript : public ResultScreen {
 public:
  InstantActionEndScript() : ResultScreen("InstantEndTypeAndLevel") {}

  engine::Ref<engine::Text> InstantEndTitleText;

  // For the opening animation, once the bar is in view.
  void ProgressBarAnimation() { ProgressBar->PointsAnimation(); }
  void ContinueButtonPressed() { ContinueNextScene(); }

 private:
  void Start() override;
};

void BuildInstantActionEnd(engine::Scene& scene);

}  // namespace frontend
