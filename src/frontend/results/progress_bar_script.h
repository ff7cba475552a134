// The experience bar of the result screens. It fills level by level, a second for each.
#pragma once

#include "core/progress/xp_level_status.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace frontend {

class ProgressBarScript : public engine::Component {
 public:
  engine::Ref<engine::Shape> ProgressView;
  engine::Ref<engine::Text> NextPoints;

  // Shows the bar as it stood before the gain. Nothing moves yet.
  void SetupView(const core::XpProgressionStatusStruct& xpStatus);
  void PointsAnimation();

  // The width of a still bar.
  static float CalcProgressDeltaX(const core::XpLevelStatusStruct& levelStatus, float maxSizeDeltaX) {
    return levelStatus.Fraction() * maxSizeDeltaX;
  }

 private:
  void CelebrateLevel();

  core::XpProgressionStatusStruct _xpStatus;
  engine::TweenHandle _progressSequence;
};

}  // namespace frontend
