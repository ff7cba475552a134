// Tells the story in eleven subtitled shots, and keeps the screen awake meanwhile. Its end, or a second tap, leads
// home.
#pragma once

#include <array>

#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace frontend {

class IntroAnimationScript : public engine::Component {
 public:
  static constexpr int SubtitleCount = 11;

  void TapToSkipAction();
  void FadeOut();

  // Asks for the second tap.
  engine::Ref<engine::GameObject> ConfirmationObject;
  engine::Ref<engine::Text> ConfirmationText;
  std::array<engine::Ref<engine::Text>, SubtitleCount> SubtitleTexts;

 private:
  void Start() override;
  void OnDestroy() override;

  bool _firstTapDone = false;
  bool _exiting = false;
  bool _screenMaySleepBefore = true;
};

void BuildIntroAnimation(engine::Scene& scene);

}  // namespace frontend
