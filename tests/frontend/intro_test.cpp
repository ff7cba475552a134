#include "support/game_test.h"

namespace tests {
namespace {

using IntroTest = GameTest;

TEST_F(IntroTest, ShowsTheLogoForThreeSecondsThenWelcomesANewPlayer) {
  LaunchWithRecord();
  Game->Wait(2.9);
  EXPECT_THAT(Game->Scenes(), testing::ElementsAre("Intro"));
  Game->Until("WelcomeFirstTime");
  EXPECT_THAT(Game->Texts(), testing::Contains(core::Tr("WelcomeFirstTimeTitleText")));
}

}  // namespace
}  // namespace tests
