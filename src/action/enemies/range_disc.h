// The ring around a tower, one unit across before scaling. The tower wakes about when the ship's hull crosses it.
#pragma once

#include "engine/render/drawables.h"

namespace action {

class RangeDisc : public engine::Drawable {
 public:
  void Draw(engine::WorldPass& pass) const override;

  // The tower has the ship in its sights: the dashes close and throb.
  bool Alarmed = false;
};

}  // namespace action
