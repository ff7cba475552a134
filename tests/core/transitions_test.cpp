/*
 * Checks which callbacks of closing and opening transitions run, in what order, and when touches
 * are blocked. The tests start transitions on one shared controller, let time pass with RunFor,
 * and then compare the words that the callbacks appended to a single string.
 */
#include "core/clock/time_controller.h"
#include "core/flow/transitions_controller.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::Transitions;

class ScreenTransitions : public HubTest {
 protected:
  std::function<void()> Note(std::string word) {
    return [this, word] { Calls += word; };
  }
  static bool TouchesAreBlocked() { return Transitions().BlockImage->IsActive(); }

  std::string Calls;
};

TEST_F(ScreenTransitions, ADoubleTapClosesOnceEvenOverAStoppedGame) {
  core::GameClock().StopTime(true);
  Transitions().NewTransitionIn([&] {
    Calls += "first";
    // Asked for from inside the closing's own callback, this one must be dropped: the string stays
    // "first".
    Transitions().NewTransitionIn(Note("nested"));
  });
  RunFor(0.3);
  Transitions().NewTransitionIn(Note("second"));
  EXPECT_EQ(Calls, "");
  RunFor(1);
  EXPECT_EQ(Calls, "first");
  EXPECT_TRUE(TouchesAreBlocked());

  Transitions().NewTransitionOut();
  EXPECT_FALSE(TouchesAreBlocked());
}

TEST_F(ScreenTransitions, AClosingDuringAnOpeningBlocksAtOnceAndRunsAfterIt) {
  Transitions().NewTransitionOut(Note("opened "));
  RunFor(0.1);
  Transitions().NewTransitionIn(Note("closed"));
  Transitions().NewTransitionIn(Note(" again"));
  EXPECT_TRUE(TouchesAreBlocked());
  // Now 0.5 s have passed: the opening has ended, the closing that waited for it has not.
  RunFor(0.4);
  EXPECT_EQ(Calls, "opened ");
  RunFor(1);
  EXPECT_EQ(Calls, "opened closed");
  EXPECT_TRUE(TouchesAreBlocked());
}

TEST_F(ScreenTransitions, AScreenThatReplacesTheClosingOneIsNotLeftCovered) {
  Catalog["ArcadeBegin"] = [](engine::Scene&) { Transitions().NewTransitionOut(); };
  Transitions().NewTransitionIn(NewObject().Owned(Note("left")));
  core::Scenes().LoadArcadeBegin();
  RunFor(1);
  EXPECT_EQ(Calls, "");
  EXPECT_FALSE(Transitions().IsBusy());
}

}  // namespace
}  // namespace tests
