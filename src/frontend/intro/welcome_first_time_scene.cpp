/*
 * Builds the greeting as a column: a ship on rays in the space left over, a card with the pigeon,
 * a line of text and the button. WelcomeFirstTime gets a ref to each of the four texts and fills
 * them in its Start, so nothing is worded here. The root also carries the song index for home.
 */
#include "core/audio/music_controller.h"
#include "frontend/intro/welcome_first_time.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

void BuildWelcomeFirstTime(Scene& scene) {
  const auto screen = look::Screen(scene, "WelcomeFirstTime");
  auto& welcome = screen.Root.Add<WelcomeFirstTime>();
  screen.Root.Add<core::SongIndexScript>(core::SongIndexScript::Home);
  screen.Body.Layout = Column(28, {look::Margin, 40, look::Margin, 56});

  auto& stage = Group(screen.Body, Grow());
  look::Rays(stage, Centered({1000, 1000}));
  look::Showcase(stage, Fill(), "ship_fighter", 0.7f).Object().Add<look::Bobbing>();

  auto& card = look::Panel(screen.Body, Item(), look::Card(), Column(18, {40, 96, 40, 40}));
  card.Object().Add<look::Entrance>(0.2f);
  look::Icon(card, At(anchor::Top, {0, -84}, {168, 168}), "pilots/pigeon");
  welcome.TutorialTitleText = look::Title(card);
  welcome.TutorialBodyText = look::Paragraph(card);

  welcome.ButtonDescText = look::Label(screen.Body, Item(), look::Body().In(look::Ice));
  auto& key = look::Button(screen.Body, Item(420, 108), look::Loud, HANDLER(welcome, ButtonAction));
  key.Object().Add<look::Breathing>();
  welcome.ButtonText = key.Label;
}

}  // namespace frontend
