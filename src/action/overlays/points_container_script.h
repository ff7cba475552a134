// What a kill or a pick-up was worth, floating up from where it happened.
#pragma once

#include <cstdint>

#include "engine/ui/text.h"

namespace action {

class PointsContainerScript : public engine::Widget {
 public:
  using Widget::Widget;

  void SetXp(std::int64_t xp);
  // One coin for each flies to `purse`, a point of the canvas.
  void SetGoldCoins(std::int64_t coins, engine::Vec2 purse);

 private:
  // It drifts to one side, clear of the ship.
  void FloatUp(std::string text, engine::Color color, float drift);
};

}  // namespace action
