// The blink by which a run's interface asks for attention.
#pragma once

#include "core/tuning/constants.h"
#include "engine/ui/widget_tweens.h"

namespace action {

// Runs on real time. Killing it leaves the widget's alpha where it stands.
inline engine::Tween Blink(engine::Widget& widget, int times = engine::Tween::Forever) {
  using core::Constants;
  return engine::FadeTo(widget, 0, Constants::BLINK_INTERVAL_OFF)
      .Then(engine::FadeTo(widget, 1, Constants::BLINK_INTERVAL_OFF))
      .Wait(Constants::BLINK_INTERVAL_ON)
      .Loop(times)
      .RealTime();
}

}  // namespace action
