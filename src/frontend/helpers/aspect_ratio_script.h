// Fits a screen to tall windows: it pulls its widget's top and bottom edges in and widens the cameras, which would
// otherwise see too little to the sides. Put it on a widget that fills its parent. It follows a resized window.
//
// A run's camera is fitted by its own rig.
#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace engine {
class VirtualCamera;
}

namespace frontend {

class AspectRatioScript : public engine::Component {
 public:
  float TopBottomOffset = 50;
  // Each may be absent.
  engine::Ref<engine::VirtualCamera> HomeWarehouse, HomeHangar, HomeFight;

 private:
  void Awake() override { Update(); }
  void Update() override;

  std::optional<bool> _tall;
};

}  // namespace frontend
