// Random play from three points of a player's life. A logged bug, a negative balance or a screen with no way on fails.
// The long runs are `monkey N` in starhand-drive; this is a fixed stretch of them.
#include <gmock/gmock.h>

#include "core/progress/ship_model.h"
#include "driver/monkey.h"
#include "driver/story.h"
#include "frontend/story/chapter_controller.h"
#include "support/game_test.h"

namespace tests {
namespace {

constexpr int Actions = 1500;

class MonkeyTest;

struct Start {
  const char* Name;
  std::uint64_t Seed;
  void (MonkeyTest::*Prepare)();
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<Start> {
 public:
  void LaunchFresh() { Launch(); }

  void LaunchMidGame() { LaunchAtHome("version-17.gd"); }

  // Every ship, and all of the story flown but its last mission.
  void LaunchLateGame() {
    LaunchWithRecord("version-17.gd");
    const int last = core::Story().Chapters.back().Missions.back().MissionId;
    driver::PlayUpTo(last);
    driver::GiveStoryCards(last);
    for (const core::ShipType ship :
         {core::ShipType::ShipTypeBomber, core::ShipType::ShipTypeHarvester, core::ShipType::ShipTypeScout}) {
      if (!core::Status().GetShip(ship)) core::ShipModel::BuyShip(ship);
    }
    core::Record().ArcadeRookieUnlocked = true;
    core::Status().PersistCurrentProgress(true);
    RestartAtHome();
  }
};

TEST_P(MonkeyTest, FindsNoBugNoNegativeBalanceAndNoDeadEnd) {
  Options.Seed = GetParam().Seed;
  (this->*GetParam().Prepare)();
  try {
    driver::RunMonkey(*Game, Actions);
  } catch (const driver::DriveError& error) {
    FAIL() << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyTest,
                         testing::Values(Start{"FreshInstall", 3, &MonkeyTest::LaunchFresh},
                                         Start{"MidGame", 5, &MonkeyTest::LaunchMidGame},
                                         Start{"LateGame", 8, &MonkeyTest::LaunchLateGame}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tests
