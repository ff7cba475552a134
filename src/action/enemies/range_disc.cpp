/*
 * Draws a ring of slowly turning dashes, or a closed, pulsing circle while Alarmed is set.
 */
#include "action/enemies/range_disc.h"

#include "action/effects/palette.h"
#include "action/effects/sketch.h"

namespace action {

using namespace engine;

namespace {

constexpr float DashDegrees = 12;
constexpr float DegreesASecond = 6;

}  // namespace

void RangeDisc::Draw(WorldPass& pass) const {
  const Pen pen(pass, Object());
  if (Alarmed) {
    pen.Circle({}, 0.5f, 0.06f + 0.05f * Pen::Pulse(3), palette::Hostile);
    return;
  }
  const float turn = static_cast<float>(Time::Now()) * DegreesASecond;
  // Steps of 12 degrees give 30 dashes, each 6 long. The limit is 359 and not 360 so that rounding
  // cannot add another on top of the first.
  for (float from = turn; from < turn + 359; from += DashDegrees) {
    pen.Arc({}, 0.5f, 0.06f, palette::Hostile.Faded(0.6f), from, from + DashDegrees / 2);
  }
}

}  // namespace action
