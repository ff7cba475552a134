/*
 * Lays out the logo scene and wires it to IntroScript: the script gets the logo's fade-out
 * component, and a tap area that fills the root calls TapToSkipAction, so a tap need not hit the
 * logo.
 */
#include "frontend/intro/intro_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

void BuildIntro(Scene& scene) {
  const auto screen = look::Screen(scene, "Intro");
  auto& intro = screen.Root.Add<IntroScript>();
  screen.Sky.PlanetAt = {0.8f, 0.8f};
  screen.Sky.PlanetSize = 560;

  look::Rays(screen.Body, Centered({1100, 1100}, {0, -250}));
  GameObject& logo = look::Icon(screen.Body, Centered({620, 407}, {0, -250}), "logo");
  logo.Add<look::Entrance>();
  intro.Logo = logo.Add<IntroLogoImageScript>();
  auto& fighter = look::Showcase(screen.Body, Centered({520, 520}, {0, 230}), "ship_fighter");
  fighter.Spin = 35;
  fighter.Object().Add<look::Bobbing>();
  look::TapArea(screen.Root, Fill(), HANDLER(intro, TapToSkipAction));
}

}  // namespace frontend
