// The shapes of a tween's progress over time.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce
};

// Maps time from 0 to 1 onto progress from 0 to 1; the back and elastic eases overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace engine
