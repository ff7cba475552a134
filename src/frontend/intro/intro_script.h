// The first screen. It shows the logo and moves on to home; on the first run it asks for consent and then plays the
// intro animation.
#pragma once

#include "engine/scene/scene.h"
#include "frontend/intro/intro_logo_image_script.h"

namespace frontend {

class IntroScript : public engine::Component {
 public:
  void TapToSkipAction();

  engine::Ref<IntroLogoImageScript> Logo;

 private:
  void Start() override;
  void AskForConsent();
  void FadeOut();

  bool _exiting = false;
  bool _gdprConsent = false;
};

void BuildIntro(engine::Scene& scene);

}  // namespace frontend
