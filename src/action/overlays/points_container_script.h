// What a kill or a pick-up was worth, floating up from where it happened, and the lane that keeps such texts apart.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/text.h"

namespace action {

class PointsContainerScript : public engine::Widget {
 public:
  using Widget::Widget;

  // Each kind drifts to its own side as it rises, clear of the ship.
  static constexpr float XpDrift = 120;
  static constexpr float GoldDrift = -80;
  static constexpr float RiseSeconds = 1.1f;

  // Where a label that drifts so is, `seconds` after it appeared, from the center of its container.
  static engine::Vec2 RiseOffset(float drift, float seconds);

  void SetXp(std::int64_t xp);
  // Coins fly from where the container stands by then: place it first.
  void SetGold(std::int64_t coins);
  // One coin for each flies to `purse`, a point of the canvas.
  void FlyCoins(std::int64_t coins, engine::Vec2 purse);

  // The label at its full size, as wide as its text.
  engine::Vec2 LabelSize();
  float Drift() const { return _drift; }

 private:
  void FloatUp(std::string text, engine::Color color, float drift);

  engine::Ref<engine::Text> _label;
  float _drift = 0;
};

// Keeps the texts that rise at one time apart from each other, and within the part of the lane that nothing covers.
class RisingTexts {
 public:
  // The start, near `wanted` and inside `room`, from which a label of that size and drift stays clear of every label
  // that still rises; when there is none, the one where it meets the fewest.
  engine::Vec2 Place(engine::Vec2 wanted, engine::Vec2 size, float drift, engine::Rect room, double now);

 private:
  struct Rising {
    engine::Vec2 Start;
    engine::Vec2 Size;
    float Drift;
    double Born;
  };

  int Meetings(const Rising& text, double now) const;

  std::vector<Rising> _texts;
};

}  // namespace action
