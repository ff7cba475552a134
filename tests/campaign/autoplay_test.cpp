// The driver's `mission` and `autoplay`, which other tests lean on.

#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "support/game_test.h"

namespace tests {
namespace {

using testing::HasSubstr;

class Autoplay : public GameTest {
 protected:
  // Empty when the command succeeds.
  std::string ErrorOf(const std::string& command) { return driver::RunCommand(*Game, command).value("error", ""); }
};

TEST_F(Autoplay, FinishesAMissionFromAFirstLaunchAndSaysWhenItCannot) {
  Launch();
  EXPECT_THAT(ErrorOf("mission 40"), HasSubstr("no mission 40"));

  ASSERT_EQ(ErrorOf("mission 48"), "");
  ASSERT_EQ(ErrorOf("autoplay"), "");
  EXPECT_TRUE(Game->HasScene("MissionEnd"));

  // Into the rock on the third row, once the shield of the start is down.
  ASSERT_EQ(ErrorOf("mission 101"), "");
  Game->Wait(4);
  for (int card = 0; card < 3; ++card) {
    Game->Tap("verticalUpDeck");
    Game->Wait(0.3);
  }
  Game->Tap("StartComboActions");
  EXPECT_THAT(ErrorOf("autoplay"), HasSubstr("lost its ship"));
}

}  // namespace
}  // namespace tests
