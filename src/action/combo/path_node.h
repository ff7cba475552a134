// One card's step of the preview path: the marker at its end, and what its box touches.
#pragma once

#include <vector>

#include "core/cards/card_template.h"
#include "engine/scene/game_object.h"

namespace action {

class Touchable;

class PathNode : public engine::Component {
 public:
  bool Moves = false;
  bool Crashes = false;
  bool EndsStage = false;
  std::vector<engine::Ref<Touchable>> TouchedIndicators;

  bool Touches(const Touchable& thing) const;

  // Each replaces the marker. `blocked`: an obstacle has cut the step short.
  void ShowStop(bool blocked);
  // `earlierHere` special cards are fired from the same place before this one.
  void ShowAction(const core::CardTemplate& card, int earlierHere);
  void ShowCrash();
  // Pops the marker in again.
  void Appear();

 private:
  engine::GameObject& NewMarker(engine::Vec3 offset);

  engine::Ref<engine::GameObject> _marker;
  engine::TweenHandle _appearance;
};

}  // namespace action
