/*
 * Follows a launch from the logo through consent and the intro animation to the welcome, and
 * checks the loading screen and the update prompt besides. One helper launches as far as consent
 * and the next builds on it to reach the animation. A recording platform keeps the links that were
 * opened, and subtitles are known by their translated texts, which lets a test follow the story
 * line by line.
 */
#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "frontend/modals/modal_set_controller.h"
#include "platform/device/device.h"
#include "platform/device/recording_desktop.h"
#include "support/game_test.h"

namespace tests {
namespace {

using core::Tr;
using testing::Contains;

class IntroTest : public GameTest {
 protected:
  // Works while consent has not been given; after that a launch passes the consent scene by and
  // the wait for it would fail.
  void LaunchToConsent() {
    Launch();
    Game->Until("GDPR");
    Game->Wait(0.5);
  }

  void LaunchToAnimation() {
    LaunchToConsent();
    // The box has to be checked first, as the driver cannot tap Continue before.
    Game->Tap("CheckBoxAction");
    Game->Tap("ContinueAction");
    Game->Until("IntroAnimation");
  }

  // Value gives the match as a bool without recording a failure, so it can serve as a condition
  // for waits and loops.
  bool Shows(const std::string& key) { return testing::Value(Game->Texts(), Contains(Tr(key))); }
};

TEST_F(IntroTest, ShowsTheLogoForThreeSecondsThenWelcomesANewPlayer) {
  LaunchWithRecord();
  Game->Wait(2.9);
  EXPECT_THAT(Game->Scenes(), testing::ElementsAre("Intro"));
  Game->Until("WelcomeFirstTime");
  EXPECT_THAT(Game->Texts(), testing::Contains(core::Tr("WelcomeFirstTimeTitleText")));
}

TEST_F(IntroTest, TheFirstRunWaitsForConsentAndAsksAgainIfItWasWithdrawn) {
  LaunchToConsent();
  EXPECT_THROW(Game->Tap("ContinueAction"), driver::DriveError);
  Game->Tap("ReadAction");
  EXPECT_THAT(platform::Recorded().OpenedUrls, testing::ElementsAre(testing::HasSubstr("privacy")));
  EXPECT_THAT(Game->Texts(), testing::Not(testing::Contains(core::Tr("LinkNotOpenedText"))));
  // From here the platform refuses links, so the same tap has to show the notice that the first
  // one did not.
  platform::Recorded().OpensLinks = false;
  Game->Tap("ReadAction");
  EXPECT_THAT(Game->Texts(), testing::Contains(core::Tr("LinkNotOpenedText")));
  platform::Recorded().OpensLinks = true;
  // Two taps check the box and clear it again, so Continue has to be barred once more.
  Game->Tap("CheckBoxAction");
  Game->Tap("CheckBoxAction");
  EXPECT_THROW(Game->Tap("ContinueAction"), driver::DriveError);
  // Longer than the logo's three seconds, to show that waiting does not lead past the consent.
  Game->Wait(5);
  EXPECT_THAT(Game->Scenes(), testing::ElementsAre("Intro", "GDPR"));

  LaunchToAnimation();
  // The consent given in the launch before is remembered, so this one goes on to the welcome.
  Launch();
  Game->Until("WelcomeFirstTime");
}

TEST_F(IntroTest, TheAnimationTellsItsElevenLinesInOrderWithTheScreenAwake) {
  LaunchToAnimation();
  for (int line = 1; line <= 11; ++line) {
    const std::string key = "IntroSubtitleText" + std::to_string(line);
    // Each line gets up to 6 seconds. A line left out would never be found, and the wait for it
    // would fail.
    Game->WaitFor(
        key, [&] { return Shows(key); }, 6);
    EXPECT_THAT(Game->Texts(), testing::SizeIs(1));
  }
  // The screen is still held awake at the last line and is let go when the animation ends.
  EXPECT_FALSE(platform::ScreenMaySleep());
  Game->Until("WelcomeFirstTime");
  EXPECT_TRUE(platform::ScreenMaySleep());
}

// The card that falls into the hole shows the way that the next line says the ship moved: to the left.
TEST_F(IntroTest, TheFallingCardPointsWhereTheShipThenGoes) {
  LaunchToAnimation();
  Game->WaitFor(
      "the fall", [&] { return Shows("IntroSubtitleText7"); }, 40);
  // Counts the cards examined, since a loop that found none would otherwise pass without checking
  // anything.
  int seen = 0;
  while (Shows("IntroSubtitleText7")) {
    const auto look = [&](engine::GameObject& object) {
      // The cards on the table are smaller.
      if (!object.Get<engine::Model>() || std::abs(object.LocalScale().x - 0.5f) > 0.01f) return;
      const engine::Camera& camera = *engine::Camera::Main();
      const engine::Vec3 tail = object.Position();
      // Projects both ends of the card's upward axis and takes the difference as its direction on
      // the canvas. It must point left more than up or down: (-20, 5) passes and (-5, 20) does
      // not.
      const engine::Vec2 arrow =
          camera.WorldToCanvas(tail + object.Rotation() * engine::Vec3(0, 0.3f, 0)) - camera.WorldToCanvas(tail);
      EXPECT_TRUE(arrow.x < 0 && std::abs(arrow.x) > std::abs(arrow.y)) << arrow.x << ", " << arrow.y;
      ++seen;
    };
    for (engine::Scene* scene : engine::Scenes::All()) {
      for (engine::GameObject* root : scene->Roots()) root->Visit(look);
    }
    Game->Wait(0.2);
  }
  EXPECT_GT(seen, 10);
}

TEST_F(IntroTest, SkippingTheAnimationTakesTwoTaps) {
  LaunchToAnimation();
  // The first tap just brings up the hint; the second one skips.
  Game->Tap("TapToSkipAction");
  Game->Wait(1);
  EXPECT_TRUE(Shows("IntroTapToSkipText"));
  Game->Tap("TapToSkipAction");
  Game->Wait(1);
  EXPECT_TRUE(Game->HasScene("WelcomeFirstTime"));
}

TEST_F(IntroTest, TheLoadingScreenStaysThreeSecondsOrUntilTheWorkIsDoneAndCyclesItsHints) {
  LaunchAtHome();
  auto& modals = *engine::Scenes::Active().FindRoot<frontend::ModalSetController>();
  // The stored index counts from 0 and the texts from 1, so 7 shows the eighth hint. The next
  // showing wraps round to the first.
  platform::Preferences().SetInt("HintIndex", 7);
  modals.ShowLoadingScreen();
  Game->Wait(0.5);
  // Asked to close at 0.5 s, the screen has to stay for its three seconds: at 0.5 + 2.4 = 2.9 the
  // hint still shows, and at 3.1 it is gone.
  modals.CloseLoadingScreen();
  Game->Wait(2.4);
  EXPECT_TRUE(Shows("LoadingScreenText8"));
  Game->Wait(0.2);
  EXPECT_FALSE(Shows("LoadingScreenText8"));

  modals.ShowLoadingScreen();
  // Here the work outlasts the three seconds. The screen waits for it, and closing then takes
  // effect at once, with no frame between.
  Game->Wait(10);
  EXPECT_TRUE(Shows("LoadingScreenText1"));
  modals.CloseLoadingScreen();
  EXPECT_FALSE(Shows("LoadingScreenText1"));
}

TEST_F(IntroTest, TheNewVersionPromptOpensTheStorePage) {
  LaunchWithRecord();
  // Loaded directly, so the prompt is tested without a newer version having to be found.
  core::Scenes().LoadUpdateVersion();
  Game->Until("updateAvailable");
  Game->Wait(0.5);
  Game->Tap("DownloadAction");
  EXPECT_THAT(platform::Recorded().OpenedUrls, testing::SizeIs(1));
}

}  // namespace
}  // namespace tests
