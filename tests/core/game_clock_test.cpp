/*
 * Checks how slow motion, forced stops, panel fades and the run's stopwatch share one game clock.
 * Bullet time and fades count real seconds, so they progress even at a time scale of 0 or 0.2,
 * while a forced stop holds bullet time and a pause holds the stopwatch.
 */
#include "core/clock/time_controller.h"
#include "core/helpers/utils.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::GameClock;
using engine::Time;

using BulletTime = HubTest;

TEST_F(BulletTime, LastsRealSecondsAndSurvivesAPause) {
  GameClock().StartBulletTimeWithDuration(2);
  // The physics step shrinks with the time scale: 0.02 times 0.2 is 0.004.
  EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.004f);
  RunFor(1);
  GameClock().StopTime(true);
  // Has no effect during the forced stop, as the scale of 0.2 after the resume shows.
  GameClock().StopBulletTime();
  RunFor(5);
  EXPECT_EQ(Time::Scale(), 0);

  GameClock().ResumeTime();
  // The five stopped seconds do not count: 1 + 0.9 is still within the two seconds, and 0.2 more
  // ends them.
  RunFor(0.9);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  RunFor(0.2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.02f);
}

TEST_F(BulletTime, IsRefusedDuringAForcedStopAndToAShipWithoutIt) {
  GameClock().StopTime(true);
  GameClock().StartBulletTimeWithDuration(2);
  EXPECT_EQ(Time::Scale(), 0);

  GameClock().ResumeTime();
  core::CurrentShip().HasBulletTime = false;
  GameClock().StartBulletTimeWithDuration(2);
  // Also shows that the request made during the stop was dropped, not kept for later.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BulletTime, RunsOutAfterAStoppedRunIsLeft) {
  GameClock().StartBulletTimeWithDuration(2);
  GameClock().StopTime(true);
  // Leaves the run with no ResumeTime, so the stop must not hold the bullet time for ever.
  core::Scenes().LoadArcadeEnd();
  RunFor(2.2);
  EXPECT_FALSE(GameClock().BulletTimeEnabled());
}

TEST_F(BulletTime, DrainsItsBar) {
  engine::Widget& track = engine::Group(NewObject().Add<engine::Canvas>());
  auto& bar = engine::AddWidget<engine::Shape>(track, engine::Fill(), engine::ShapeStyle{});
  // The tag has to be there before LinkProgressBar, which is given no widget.
  bar.Object().SetTag(core::Constants::TAG_BULLET_TIME_PROGRESSBAR);
  GameClock().LinkProgressBar();

  GameClock().StartBulletTimeWithDuration(4);
  RunFor(1);
  // One of four seconds is gone, so three quarters of the bar remain.
  EXPECT_NEAR(bar.FillAmount, 0.75f, 0.01f);
  EXPECT_TRUE(track.Object().IsActive());
  RunFor(3.1);
  EXPECT_FALSE(track.Object().IsActive());
}

using PanelFade = HubTest;

TEST_F(PanelFade, HidesThePanelBeforeItCallsBackEvenOverAStoppedGame) {
  auto& panel = NewObject().Add<engine::Canvas>();
  GameClock().StopTime(true);
  // Stays empty if the callback never comes, which differs from false, a panel already hidden when
  // it came.
  std::optional<bool> shownAtTheEnd;
  core::Utils::CanvasFadeOut(panel, [&] { shownAtTheEnd = panel.Object().IsActive(); });
  RunFor(0.25);
  EXPECT_EQ(shownAtTheEnd, false);
  EXPECT_EQ(panel.Alpha, 0);
}

using RunClock = HubTest;

TEST_F(RunClock, SkipsPausesAndShowsNoHours) {
  // Fewer frames per second keep a run of more than an hour quick to simulate.
  FrameRate = 10;
  GameClock().StartActionLoopTime();
  RunFor(3787.5);
  GameClock().StopTime(false);
  RunFor(10);
  GameClock().ResumeTime();
  // 3787.5 seconds are 1 hour, 3 minutes and 7.5 seconds. The hour is dropped from the text but
  // kept in the number below, and the ten paused seconds are in neither.
  EXPECT_EQ(GameClock().GetActionLoopTimeElapsedString(), "03:07");
  EXPECT_EQ(GameClock().StopAndGetActionLoopTimeElapsedInSeconds(), 3787);
}

}  // namespace
}  // namespace tests
