/*
 * Builds the loading screen onto a given object: a drifting sky that catches touches, with a ship,
 * a hint card and a spinner row in a column on it. LoadingScreenScript::Start writes through the
 * two text refs, so both must be assigned before it runs.
 */
#include "frontend/intro/loading_screen_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

void BuildLoadingScreen(GameObject& object) {
  auto& sky = object.Add<look::Sky>(Fill());
  sky.CatchesTouches = true;
  sky.Drift = {260, -170};
  auto& loading = object.Add<LoadingScreenScript>();
  auto& body = look::SafeBody(sky);
  body.Layout = Column(44, {48, 60}, Align::Center);

  look::Showcase(body, Item(460, 460), "ship_fighter", 0.7f).Object().Add<look::Bobbing>();
  auto& card = look::Panel(body, Item(), look::Card(), Column(0, {36, 84, 36, 40}));
  card.Object().Add<look::Entrance>();
  look::Icon(card, At(anchor::Top, {0, -64}, {128, 128}), "pilots/owl");
  loading.HintText = look::Paragraph(card);

  auto& progress = Group(body, Item(0, 64), Row(look::Gap, {}, Align::Center));
  look::Spinner(progress, Item(56, 56));
  loading.LoadingText = look::Label(progress, Item(), look::Subheading().In(look::Ice).Upper());
}

}  // namespace frontend
