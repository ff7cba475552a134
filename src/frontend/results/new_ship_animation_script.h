// The screen that presents a ship just granted, by a chapter or by the arcade.
#pragma once

#include "core/progress/progress_enums.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class Scene;
}

namespace frontend {

class NewShipAnimationScript : public engine::Component {
 public:
  engine::Ref<engine::Widget> ShipContainer;
  engine::Ref<engine::Image> PilotImage;
  engine::Ref<engine::Text> EggClass;  // The ship's name.
  engine::Ref<engine::Text> ButtonText;
  engine::Ref<engine::Text> Unlocked;
  engine::Ref<engine::Text> Desc;

  // Call once the scene is loaded. `loadArcade`: the button leads to the arcade instead of home.
  void SetupShip(core::ShipType shipType, bool loadArcade);
  void ButtonAction();

 private:
  bool _loadArcade = false;
};

void BuildNewShipAnimation(engine::Scene& scene);
// The ship rolls in from far behind, and comes to rest in a burst of confetti.
void AddArrivingShip(engine::Widget& stage, int shipHullId);

}  // namespace frontend
