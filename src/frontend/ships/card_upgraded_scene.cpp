/*
 * Lays out the merge overlay in two stages: three tilted card containers, seen from the start, and
 * a hidden result group with the final card, its effects and the gain. The containers are left
 * empty here; the script puts the cards in and swaps the stages.
 */
#include "frontend/ships/card_upgraded_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

void BuildCardUpgraded(Scene& scene) {
  const auto screen = look::Screen(scene, "CardUpgraded");
  screen.Sky.PlanetSize = 0;
  auto& upgraded = screen.Root.Add<CardUpgradedScript>();
  look::Rays(screen.Body, Centered({1200, 1200}), look::Lime.Faded(0.22f));
  upgraded.TitleText = look::Label(screen.Body, Centered({640, 150}, {0, -440}), look::Banner());

  // Fans the copies out: sides -1, 0 and 1 give x of -215, 0 and 215, turns of -10, 0 and 10, and
  // array places 0, 1 and 2. The middle one has its own height, -24 against 12.
  for (int side = -1; side <= 1; ++side) {
    auto& copy = Group(screen.Body, Centered({1, 1}, Vec2(side * 215, side == 0 ? -24 : 12)));
    copy.Rotation = 10.f * side;
    upgraded.CardContainers[side + 1] = copy;
  }

  auto& result = Group(screen.Body);
  // Whatever belongs to the reveal goes inside this group, so that a single SetActive shows it
  // all.
  result.SetActive(false);
  upgraded.Result = result;
  look::Icon(result, Centered({800, 800}), "fx/glow", look::Lime.Faded(0.45f));
  upgraded.CardContainerFinal = Group(result, Centered({1, 1}));
  upgraded.CardContainerFinal->Object().Add<look::Entrance>();
  upgraded.CardContainerFinal->Object().Add<look::Bobbing>();
  look::Sparkles(result, Fill(), {240, 260}, look::Lime);
  look::Confetti(result);

  auto& gain = look::Panel(result, Centered({Fit, 96}, {0, 310}), look::Pill(look::Lime), Row(12, {28, 0, 36, 0}));
  gain.Object().Add<look::Entrance>(0.2f);
  look::Icon(gain, Item(60, 60), "icons/upgrade");
  upgraded.AttributeText = look::Label(gain, Item(), look::Heading().OneLine());

  upgraded.ContinueButtonText = look::Button(screen.Body, At(anchor::Bottom, {0, -48}, {420, 104}), look::Loud,
                                             HANDLER(upgraded, ContinueButtonAction))
                                    .Label;
}

}  // namespace frontend
