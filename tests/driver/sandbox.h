// The real game, in a data folder of its own, flying a stage that is made up on the spot: for tests, benchmarks and
// recordings of what happens in the lane.
#pragma once

#include <optional>

#include "action/stage/stage_file.h"
#include "core/cards/card_type.h"
#include "core/progress/progress_enums.h"
#include "driver/driver.h"
#include "support/files.h"

namespace action {
class PlayerController;
}

namespace driver {

// One chunk of that many rows, and the end chunk.
action::StageRecord SmallStage(std::vector<action::MarkerRecord> markers, int rows = 16);

class Sandbox {
 public:
  explicit Sandbox(Launch launch = {});

  // Starts a run in the mode of the stage's kind, and waits until the screen is open. The ship has lost its starting
  // shield by then. A story run has the goals and the saved status of that mission.
  void Fly(action::StageRecord stage, core::ShipType ship = {}, int missionId = 101);

  // Hands the ship a combo of any cards, past the pad and its preview, which would refuse a crash.
  void Play(const std::vector<core::CardType>& cards);

  Driver& Game() { return *_game; }
  static action::PlayerController& Ship();

 private:
  tests::ScratchFolder _folder;
  action::StageRecord _stage;
  std::optional<Driver> _game;
};

}  // namespace driver
