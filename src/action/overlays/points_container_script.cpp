#include "action/overlays/points_container_script.h"

#include "core/text/i18n_manager.h"
#include "look/kit.h"

namespace action {

using namespace engine;

namespace {

constexpr float CoinFlightSeconds = 0.65f;
// More would only hide each other.
constexpr std::int64_t MostCoins = 64;

}  // namespace

void PointsContainerScript::SetXp(std::int64_t xp) { FloatUp(core::Tr("MissionEndXP", xp), look::Ice, 120); }

void PointsContainerScript::SetGoldCoins(std::int64_t coins, Vec2 purse) {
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
  FloatUp("+" + std::to_string(coins), look::Gold, -80);
}

void PointsContainerScript::FloatUp(std::string text, Color color, float drift) {
  Text& points = look::Label(*this, Fill(), look::Banner().Sized(34).In(color).OneLine(), std::move(text));
  points.Place.Offset.x = drift / 2;
  points.Object().SetScale(0.4f);
  Play(SlideTo(points, {drift, -90}, 1.1f, Ease::OutCubic)
           .With(ScaleTo(points, 1.f, 0.25f, Ease::OutBack))
           .At(0.8f, FadeTo(points, 0, 0.3f))
           .RealTime());
}

}  // namespace action
