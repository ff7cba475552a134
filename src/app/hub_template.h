// The hub's template, and the component of the first scene that makes the hub from it.
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// Adds GameManager and every long-lived controller to `object`.
void BuildHub(engine::GameObject& object);

// Makes the hub unless there is one, then destroys its own object.
class Loader : public engine::Component {
 public:
  engine::Template gameManager = BuildHub;

 private:
  void Awake() override;
};

}  // namespace app
