/*
 * Draws the path as a wide faint glow, a core and short white sparks. Extend and Retract change
 * the points at once and set how much of the last stretch shows; LateUpdate then grows that share,
 * copies the points to the lines and lays the sparks along what is drawn.
 */
#include "action/combo/path_line.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "look/theme.h"

namespace action {

using namespace engine;

namespace {

constexpr Color CrashColor{1, 0, 0, 1};
constexpr float GlowAlpha = 0.22f;
constexpr float GrowSeconds = 0.14f;
constexpr float SparkSpacing = 1;
constexpr float SparkLength = 0.16f;
constexpr float SparkSpeed = 1.6f;

}  // namespace

void PathLine::Awake() {
  _glow = Object().Add<Line>(3 * Width, look::Lime.Faded(GlowAlpha));
  _core = Object().Add<Line>(Width, look::Lime);
  _sparks = Object().Add<Line>(Width * 0.7f, White);
  _glow->Order = DrawOrder - 2;
  _core->Order = DrawOrder - 1;
  _sparks->Order = DrawOrder;
  _sparks->Pairs = true;
}

void PathLine::Extend(Vec3 point) {
  Points.push_back(point);
  _grown = 0;
}

void PathLine::Retract() {
  Points.pop_back();
  _grown = 1;
}

void PathLine::LateUpdate() {
  _grown = std::min(_grown + Time::Delta(Clock::Real) / GrowSeconds, 1.f);
  // Refers to the core's own copy, so shortening the last stretch leaves Points at full length.
  std::vector<Vec3>& drawn = _core->Points = Points;
  if (drawn.size() > 1) drawn.back() = Mix(drawn[drawn.size() - 2], drawn.back(), _grown);
  _glow->Points = drawn;
  _core->EndColor = Crashed ? CrashColor : look::Lime;
  _glow->EndColor = _core->EndColor.Faded(GlowAlpha);
  PlaceSparks();
}

void PathLine::PlaceSparks() {
  const std::vector<Vec3>& drawn = _core->Points;
  _sparks->Points.clear();
  auto along = static_cast<float>(std::fmod(Time::Now(Clock::Real) * SparkSpeed, SparkSpacing));
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    const float length = glm::distance(drawn[i - 1], drawn[i]);
    for (; along < length; along += SparkSpacing) {
      for (const float at : {along, std::min(along + SparkLength, length)})
        _sparks->Points.push_back(Mix(drawn[i - 1], drawn[i], at / length));
    }
    // Keeps the spacing even round corners: sparks at 0.3, 1.3 and 2.3 on a stretch of 2.5 put the
    // next one at 3.3 - 2.5 = 0.8.
    along -= length;
  }
}

}  // namespace action
