// Flickering flames behind a model's nozzles, pointing along its -z.
#pragma once

#include "engine/render/drawables.h"

namespace action {

class EngineFlames : public engine::Drawable {
 public:
  EngineFlames(std::vector<engine::Vec3> nozzles, engine::Color color, float size = 1)
      : _nozzles(std::move(nozzles)), _size(size) {
    Tint = color;
  }

  void Draw(engine::WorldPass& pass) const override;

  // Stretches the flames; 1 is idling.
  float Thrust = 1;

 private:
  std::vector<engine::Vec3> _nozzles;
  float _size;
};

}  // namespace action
