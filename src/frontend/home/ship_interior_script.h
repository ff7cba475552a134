// The hangar behind the home screen, with the player's ships and the pilots who have joined so far.
#pragma once

#include "engine/scene/scene.h"

namespace frontend {

class ShipInteriorScript : public engine::Component {
 public:
  // Shows the pilots of the owned ships; it hides nobody.
  void ShowCurrentPilots();

  engine::Ref<engine::GameObject> Pigeon, Owl, Chicken, Lizard;

 private:
  void Start() override { ShowCurrentPilots(); }
};

// The whole interior and the sky outside its window.
ShipInteriorScript& AddShipInterior(engine::Scene& scene);

// The monitor in the launch bay that calls the crew to a scramble.
engine::GameObject& AddScrambleMonitor(engine::GameObject& interior);

}  // namespace frontend
