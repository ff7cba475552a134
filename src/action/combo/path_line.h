// The glowing line of the preview path. A new stretch grows out of the one before, and sparks run along it.
#pragma once

#include <vector>

#include "engine/render/drawables.h"

namespace action {

class PathLine : public engine::Component {
 public:
  static constexpr float Width = 0.11f;
  static constexpr int DrawOrder = 10;

  explicit PathLine(engine::Vec3 start) : Points{start} {}

  std::vector<engine::Vec3> Points;
  // Its end turns red.
  bool Crashed = false;

  void Extend(engine::Vec3 point);
  void Retract();

 private:
  void Awake() override;
  void LateUpdate() override;

  void PlaceSparks();

  engine::Ref<engine::Line> _glow;
  engine::Ref<engine::Line> _core;
  engine::Ref<engine::Line> _sparks;
  float _grown = 1;  // The share of the last stretch that is drawn.
};

}  // namespace action
