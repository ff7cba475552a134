// What enemies and items share: a marker that lights up while the preview path touches them.
// From a collider: other.Object().GetInParent<Touchable>(), which is null for everything else.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/game_object.h"

namespace action {

// Enemies and items are so small on the screen that the usual outline would swallow their colours.
inline constexpr float ThinInk = 0.65f;

class Touchable : public engine::Component {
 public:
  // For the template: makes the marker, a ring of that radius.
  void AddTouchedIndicator(engine::Color color, float radius);
  void EnableTouchedIndicator(bool enter) const { TouchedIndicatorContainer->SetActive(enter); }

  engine::Ref<engine::GameObject> TouchedIndicatorContainer;
};

}  // namespace action
