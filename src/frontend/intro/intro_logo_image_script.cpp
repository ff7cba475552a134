/*
 * Leaves the logo by a closing transition, whose callback then loads the home scene.
 */
#include "frontend/intro/intro_logo_image_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"

namespace frontend {

void IntroLogoImageScript::FadeOut() {
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadHome(); });
}

}  // namespace frontend
