/*
 * Runs the countdown dial and turns its end into a lost run. Start() tweens _secondsLeft down to 0
 * in real time, and Update() and Paint() both read that field, for the number and the ring. Once
 * CancelGiveUp is set, Update() kills the tween and fades the dial out.
 */
#include "action/overlays/give_up_script.h"

#include <cmath>

#include "action/overlays/game_over_script.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "engine/base/shutdown.h"
#include "look/kit.h"

namespace action {

using namespace engine;

namespace {

// The flag is static and outlives the widget, so it is cleared at shutdown too.
const OnShutdown resetCancel([] { GiveUpScript::CancelGiveUp = false; });

}  // namespace

void GiveUpScript::Start() {
  CancelGiveUp = false;
  _secondsText = look::Label(*this, Fill(), look::Number().Sized(44).In(look::Paper));
  _countdown = Play(FieldTo(*this, _secondsLeft, 0, CountdownSeconds, Ease::Linear)
                        .Call([this] { GiveUpAnimatorEndEvent(); })
                        .RealTime());
}

void GiveUpScript::Update() {
  // Rounded up: 9.2 seconds left reads 10, and 0 appears only at the very end.
  _secondsText->Value = std::to_string(static_cast<int>(std::ceil(_secondsLeft)));
  if (!CancelGiveUp || !_countdown.IsActive()) return;
  _countdown.Kill();
  Play(FadeTo(*this, 0, 0.2f).RealTime());
}

void GiveUpScript::Paint(Painter& painter, const Rect& box) {
  constexpr float RingWidth = 9;
  const float radius = std::min(box.Width(), box.Height()) / 2;
  painter.FillRounded(Rect::Around(box.Center(), Vec2(2 * radius)), radius, look::Ink);
  // With 4 of 10 seconds left the arc spans 360 * 4 / 10 = 144 degrees. It turns red at 3.
  painter.DrawArc(box.Center(), radius - RingWidth, RingWidth, 0, 360 * _secondsLeft / CountdownSeconds,
                  _secondsLeft > 3 ? look::Gold : look::Red);
}

void GiveUpScript::GameOver(bool force) {
  // The countdown passes false and yields to the flag; the button passes true and goes through
  // regardless.
  if (CancelGiveUp && !force) return;
  if (core::Scenes().CurrentGameMode() == core::GameMode::ArcadeMode) {
    EndRunAsLost();
    return;
  }
  core::Scenes().LoadGameOver();
}

}  // namespace action
