/*
 * Moves the engine by whole frames and checks which of its clocks each thing follows: fixed steps,
 * delayed calls, tweens and the wall clock. One component owns the tweens and calls and also
 * counts the fixed steps.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace engine;

class StepCounter : public Component {
 public:
  int Steps = 0;

 private:
  void FixedUpdate() override { ++Steps; }
};

class ClockTest : public EngineTest {
 protected:
  StepCounter& Owner = NewObject().Add<StepCounter>();
};

TEST_F(ClockTest, OnlyRealTimeGoesOnWhileTheGameIsStopped) {
  float game = 0, real = 0;
  bool gameCall = false, realCall = false;
  Owner.Play(FieldTo(Owner, game, 1, 1, Ease::Linear));
  Owner.Play(FieldTo(Owner, real, 1, 1, Ease::Linear).RealTime().Late());
  Owner.Invoke(0.2f, [&] { gameCall = true; });
  Owner.Invoke(
      0.2f, [&] { realCall = true; }, Clock::Real);

  Time::SetScale(0);
  RunFor(0.5);
  EXPECT_EQ(Owner.Steps, 0);
  EXPECT_EQ(game, 0);
  EXPECT_NEAR(real, 0.5, 1e-4);
  EXPECT_TRUE(realCall && !gameCall);

  Time::SetScale(0.2f);
  Time::SetFixedDelta(0.004f);
  // One real second at a scale of 0.2 is 0.2 s of game time, or 50 steps of 0.004 s.
  RunFor(1);
  EXPECT_NEAR(Owner.Steps, 50, 1);
  EXPECT_NEAR(game, 0.2, 1e-4);
  EXPECT_TRUE(gameCall);
}

TEST_F(ClockTest, TheBackgroundMovesTheWallClockOnly) {
  const DateTime before = Time::UtcNow();
  Engine.SetInBackground(true);
  RunFor(5);
  Engine.SetInBackground(false);
  RunFrames();
  // The real clock has moved by the single frame run after the return, not by the five seconds.
  EXPECT_NEAR(Time::Now(Clock::Real), 1.0 / 60, 1e-6);
  EXPECT_NEAR(ToSeconds(Time::UtcNow() - before), 5, 0.1);
}

TEST_F(ClockTest, ARepeatingCallKeepsItsRateAtAnyFrameRate) {
  // At 30 frames a second a frame outlasts the 0.02 s interval, so some frames have to make two
  // calls.
  for (const int rate : {30, 60}) {
    FrameRate = rate;
    int calls = 0;
    Owner.InvokeRepeating(0.02f, 0.02f, [&] { ++calls; });
    RunFor(1);
    // The call refers to this pass's counter and must not outlive it.
    Owner.CancelInvoke();
    EXPECT_EQ(calls, 50) << rate;
  }
}

TEST_F(ClockTest, ASequenceReadsStartsLateSkipsDeadTargetsAndEndsExactly) {
  GameObject &ship = NewObject(), &ghost = NewObject();
  bool activeAtKill = true;
  // Declared first because the callback reads it after Play has returned.
  TweenHandle flight;
  flight = Owner.Play(
      MoveTo(ship, {0, 0, 2}, 0.3f).With(ScaleTo(ghost, 2, 0.5f)).Then(MoveTo(ship, {4, 0, 2}, 0.5f)).OnKill([&] {
        activeAtKill = flight.IsActive();
      }));
  Destroy(ghost);

  RunFor(0.75);
  // The dead target's 0.5 s still counts, so the second move starts at 0.5 s and not at 0.3 s.
  EXPECT_NEAR(ship.Position().x, 3, 1e-3) << "half the time is three quarters of the way by the default ease";
  EXPECT_EQ(ship.Position().z, 2);
  RunFor(0.25);
  EXPECT_EQ(ship.Position(), Vec3(4, 0, 2));
  EXPECT_FALSE(activeAtKill);
}

TEST_F(ClockTest, LoopsRepeatCallbacksYoyosReturnAndAKilledTweenStopsMidPass) {
  int shots = 0, afterKill = 0;
  float swing = 0;
  TweenHandle doomed;
  Owner.Play(Sequence().Call([&] { ++shots; }).Wait(0.01f).Loop(50));
  Owner.Play(FieldTo(Owner, swing, 1, 0.5f, Ease::Linear).Yoyo());
  doomed = Owner.Play(Sequence().Call([&] { doomed.Kill(); }).Call([&] { ++afterKill; }));
  RunFor(0.9);
  EXPECT_EQ(shots, 50);
  // Up in 0.5 s, then 0.4 s of the way back: 1 - 0.8.
  EXPECT_NEAR(swing, 0.2, 1e-3);
  EXPECT_EQ(afterKill, 0);
}

}  // namespace
}  // namespace tests
