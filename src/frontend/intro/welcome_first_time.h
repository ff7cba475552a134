// Greets a player who has not flown the combo tutorial yet, and sends them into it.
#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace frontend {

class WelcomeFirstTime : public engine::Component {
 public:
  void ButtonAction();

  engine::Ref<engine::Text> TutorialTitleText;
  engine::Ref<engine::Text> TutorialBodyText;
  engine::Ref<engine::Text> ButtonDescText;
  engine::Ref<engine::Text> ButtonText;

 private:
  void Start() override;
};

void BuildWelcomeFirstTime(engine::Scene& scene);

}  // namespace frontend
