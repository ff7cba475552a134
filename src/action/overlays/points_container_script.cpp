/*
 * Floats reward labels upwards and chooses where each may start. FloatUp() slides a label along
 * the curve that RiseOffset() computes, and RisingTexts uses the same function to foresee where
 * labels will be, so the two must stay in step. Place() forgets the texts that have been read,
 * tries starts around the wanted one and records its choice for later calls. The times passed to
 * it must all come from one clock.
 */
#include "action/overlays/points_container_script.h"

#include <algorithm>

#include "core/text/i18n_manager.h"
#include "engine/tween/ease.h"
#include "look/kit.h"

namespace action {

using namespace engine;

namespace {

constexpr float CoinFlightSeconds = 0.65f;
// More would only hide each other.
constexpr std::int64_t MostCoins = 64;
constexpr float Rise = 90;
// Past this a label has faded enough to be read through.
constexpr float ReadSeconds = 0.9f;
constexpr float Gap = 4;
constexpr float Height = 48;

}  // namespace

// Half of the drift is there from the start, and the rest comes with the rise. A drift of 120 goes
// from {60, 0} to {120, -90}, and negative y is up. Times past RiseSeconds give the end point.
Vec2 PointsContainerScript::RiseOffset(float drift, float seconds) {
  const float done = Eased(Ease::OutCubic, std::clamp(seconds / RiseSeconds, 0.f, 1.f));
  return {drift / 2 + done * drift / 2, -done * Rise};
}

void PointsContainerScript::SetXp(std::int64_t xp) { FloatUp(core::Tr("MissionEndXP", xp), look::Ice, XpDrift); }

void PointsContainerScript::SetGold(std::int64_t coins) { FloatUp("+" + std::to_string(coins), look::Gold, GoldDrift); }

void PointsContainerScript::FlyCoins(std::int64_t coins, Vec2 purse) {
  // Constant acceleration covers a * t * t / 2, so this pull brings a coin to the purse just as
  // its life ends. For a distance of 169 it is 2 * 169 / 0.4225 = 800.
  const Vec2 pull = 2.f * (purse - Center()) / (CoinFlightSeconds * CoinFlightSeconds);
  AddWidget<ParticleView>(*this, Fill(),
                          ParticleStyle{.Source = "icons/gold",
                                        .Burst = static_cast<int>(std::min(coins, MostCoins)),
                                        .Life = Vec2(CoinFlightSeconds),
                                        .Speed = {30, 110},
                                        .Size = {32, 40},
                                        .EndScale = 0.7f,
                                        .To = White,
                                        .Area = {26, 26, 0},
                                        .Gravity = Vec3(pull, 0)});
}

// Needs a label, so SetXp() or SetGold() has to come first.
Vec2 PointsContainerScript::LabelSize() { return _label->Box().Size(); }
void PointsContainerScript::FloatUp(std::string text, Color color, float drift) {
  _drift = drift;
  Text& points =
      look::Label(*this, Centered({Fit, Height}), look::Banner().Sized(34).In(color).OneLine(), std::move(text));
  _label = points;
  points.Place.Offset = RiseOffset(drift, 0);
  points.Object().SetScale(0.4f);
  // The fade starts at 0.8 seconds and takes 0.3, so it ends together with the rise at 1.1.
  Play(SlideTo(points, RiseOffset(drift, RiseSeconds), RiseSeconds, Ease::OutCubic)
           .With(ScaleTo(points, 1.f, 0.25f, Ease::OutBack))
           .At(0.8f, FadeTo(points, 0, 0.3f))
           .RealTime());
}

Vec2 RisingTexts::Place(Vec2 wanted, Vec2 size, float drift, Rect room, double now) {
  std::erase_if(_texts, [now](const Rising& text) { return now - text.Born > ReadSeconds; });
  // The whole rise stays in the room.
  const Vec2 half = size / 2.f + Gap;
  const Vec2 rise = PointsContainerScript::RiseOffset(drift, PointsContainerScript::RiseSeconds);
  const Vec2 first = PointsContainerScript::RiseOffset(drift, 0);
  // The room, narrowed by half a label and by the reach of the rise. A drift of -80 has offsets
  // from {-40, 0} to {-80, -90}, so the left bound moves in by 80 and the top by 90.
  const Rect starts{room.Min + half - glm::min(first, rise), room.Max - half - glm::max(first, rise)};
  // In a room too small for the label the bounds would cross; the inner maximum then pins the
  // start to Min.
  const auto inside = [&](Vec2 start) { return glm::clamp(start, starts.Min, glm::max(starts.Min, starts.Max)); };

  Rising best{inside(wanted), size, drift, now};
  int fewest = Meetings(best, now);
  // Upwards first, since that is where a text goes; then below, then ever farther.
  for (int step = 1; step <= 8 && fewest > 0; ++step) {
    for (const float sign : {-1.f, 1.f}) {
      // A label 48 high is tried 52 up, 52 down, 104 up and so on, as far as 416.
      const Rising candidate{inside(wanted + Vec2(0, sign * step * (size.y + Gap))), size, drift, now};
      const int meetings = Meetings(candidate, now);
      // Only a strictly better candidate wins, so among equals the one nearer to the wanted place
      // stays.
      if (meetings < fewest) std::tie(best, fewest) = std::tuple(candidate, meetings);
      if (fewest == 0) break;
    }
  }
  _texts.push_back(best);
  return best.Start;
}

// Against each text still rising, at a few moments of the new one's rise.
int RisingTexts::Meetings(const Rising& text, double now) const {
  int meetings = 0;
  for (const Rising& other : _texts) {
    const float age = static_cast<float>(now - other.Born);
    // Looks ahead only while the older text can still be read: at an age of 0.5 that is about 0.4
    // seconds more.
    for (float t = 0; t <= ReadSeconds - age; t += 0.1f) {
      const Rect mine = Rect::Around(text.Start + PointsContainerScript::RiseOffset(text.Drift, t), text.Size + Gap);
      const Rect theirs =
          Rect::Around(other.Start + PointsContainerScript::RiseOffset(other.Drift, age + t), other.Size + Gap);
      if (mine.Min.x < theirs.Max.x && theirs.Min.x < mine.Max.x && mine.Min.y < theirs.Max.y &&
          theirs.Min.y < mine.Max.y) {
        ++meetings;
        // One overlap is enough, so the result counts texts and not moments.
        break;
      }
    }
  }
  return meetings;
}

}  // namespace action
