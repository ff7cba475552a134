// On the intro's logo: the way from it to the home screen.
#pragma once

#include "engine/scene/component.h"

namespace frontend {

class IntroLogoImageScript : public engine::Component {
 public:
  void FadeOut();
};

}  // namespace frontend
