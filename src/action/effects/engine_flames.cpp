/*
 * Draws a glow and two flat streaks at each nozzle, worked out afresh in each frame from Thrust
 * and the clock.
 */
#include "action/effects/engine_flames.h"

#include "action/effects/sketch.h"

namespace action {

using namespace engine;

void EngineFlames::Draw(WorldPass& pass) const {
  const Pen pen(pass, Object());
  // Two pulses of different rates make the flicker uneven; the length stays between 0.4 and 0.52
  // times size and thrust.
  const float length = _size * Thrust * (0.4f + 0.07f * Pen::Pulse(11) + 0.05f * Pen::Pulse(17));
  for (const Vec3& nozzle : _nozzles) {
    const auto behind = [&](float distance) { return nozzle - Forward * distance; };
    pen.Billboard(Fx().Glow, behind(0.12f * _size), _size * (0.45f + 0.15f * Thrust), Tint.Faded(0.7f));
    pen.Decal(Fx().Streak, behind(length * 0.4f), {_size * 1.1f, length}, Tint, Blend::Normal);
    pen.Decal(Fx().Streak, behind(length * 0.22f), {_size * 0.6f, length * 0.6f}, White);
  }
}

}  // namespace action
