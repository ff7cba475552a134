/*
 * Turns linear time into eased progress with closed formulas that keep no state. Eased fixes both
 * ends itself, because a formula may miss them: at 1 the elastic one gives about 1.0005.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

float InBack(float t) {
  constexpr float Overshoot = 1.70158f;
  // Below 0 until t is about 0.63, which pulls back first; at 0.5 it gives about -0.088.
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

// A fall and three ever smaller hops, each a parabola that touches 1 at its ends.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float halfWidth) {
    // Lowest in the middle, at 1 minus halfWidth squared: 0.75, then 0.9375, then about 0.984.
    return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
  };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5f, 0.5f);
  return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace engine
