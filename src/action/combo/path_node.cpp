/*
 * Keeps one marker at the end of a step and answers what the step's box touches. The Show methods
 * go through NewMarker, which destroys the old marker, makes an empty child and starts its pop-in;
 * the caller then adds the sprites.
 */
#include "action/combo/path_node.h"

#include <algorithm>

#include "action/combo/path_line.h"
#include "action/stage/touchable.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;

namespace {

constexpr int MarkerOrder = PathLine::DrawOrder + 1;

void AddSign(GameObject& marker, Picture picture, float size, int order = MarkerOrder) {
  marker.Add<Sprite>(std::move(picture), Vec2(size)).Order = order;
}

}  // namespace

bool PathNode::Touches(const Touchable& thing) const {
  return std::ranges::any_of(TouchedIndicators, [&](const Ref<Touchable>& known) { return known.Get() == &thing; });
}

GameObject& PathNode::NewMarker(Vec3 offset) {
  Destroy(_marker);
  _marker = Object().AddChild("Marker", offset);
  Appear();
  return *_marker;
}

// Needs a marker to exist. The running tween is killed first, so that two do not drive one scale.
void PathNode::Appear() {
  _appearance.Kill();
  _marker->SetScale(0.2f);
  _appearance = Play(ScaleTo(*_marker, 1.f, 0.35f, Ease::OutBack).RealTime());
}

void PathNode::ShowStop(bool blocked) {
  // Lifted towards the camera, so that the rock does not hide it.
  if (blocked) {
    AddSign(NewMarker({0, 0.6f, -0.45f}), "icons/warning", 0.7f);
    return;
  }
  NewMarker({}).Add<Sprite>("path/node", Vec2(0.52f), White, Facing::Up).Order = MarkerOrder;
}

void PathNode::ShowAction(const core::CardTemplate& card, int earlierHere) {
  // In a row beside the path, on the side where the lane has room.
  const float side = Object().Position().x > 0 ? -1 : 1;
  GameObject& marker = NewMarker({side * (0.75f + 0.62f * static_cast<float>(earlierHere)), 0.5f, 0});
  // Each card takes two orders, so a later card lies wholly over an earlier one: with one card
  // before it, the backing has 13 and the picture 14.
  AddSign(marker, "path/action", 0.74f, MarkerOrder + 2 * earlierHere);
  AddSign(marker, "cards/" + card.CardName(), 0.52f, MarkerOrder + 2 * earlierHere + 1);
}

void PathNode::ShowCrash() { AddSign(NewMarker({0, 0.2f, 0}), "path/crash", 1.1f); }

}  // namespace action
