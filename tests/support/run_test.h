// A fixture that flies small made-up stages in the real game. A logged bug fails the test.
#pragma once

#include <gmock/gmock.h>

#include "action/ship/player_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "driver/sandbox.h"

namespace tests {

using Markers = std::vector<action::MarkerRecord>;
using Cards = std::vector<core::CardType>;

class RunTest : public testing::Test {
 protected:
  explicit RunTest(int frameRate = 0) : Sandbox({.FrameRate = frameRate}) {}
  ~RunTest() override { EXPECT_THAT(Game.Bugs(), testing::IsEmpty()); }

  // Without bullet time, so that a second of waiting is a second of the game.
  void Fly(const action::StageRecord& stage, core::ShipType ship = {}, int missionId = 101) {
    Sandbox.Fly(stage, ship, missionId);
    core::CurrentShip().HasBulletTime = false;
  }
  void Fly(Markers markers) { Fly(driver::SmallStage(std::move(markers))); }

  // Until the ship is at rest again, or lost.
  void Play(const Cards& cards) {
    Sandbox.Play(cards);
    Game.WaitFor("the end of the combo", [] { return !Ship().PlayerIsTweening(); });
  }

  static action::PlayerController& Ship() { return driver::Sandbox::Ship(); }
  static int Count(std::string_view tag) { return static_cast<int>(engine::FindAllWithTag(tag).size()); }
  static std::int64_t Xp() { return core::Status().CurrentActionLoopXpAmount(); }
  static std::int64_t GoldCollected() { return core::Status().CurrentActionLoopGoldAmount(); }

  driver::Sandbox Sandbox;
  driver::Driver& Game = Sandbox.Game();
};

}  // namespace tests
