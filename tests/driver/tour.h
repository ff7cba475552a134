// A tour of everything that a player can see: one table of stops, each reached from a fresh launch. The test of the
// texts, the benchmark of the screens and `starhand-tour`, which takes a shot of each, all walk it, so a new screen or
// state needs one line in tour.cpp.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "driver/driver.h"
#include "support/files.h"
#include "support/server_process.h"

namespace driver {

struct Stop {
  std::string_view Name;
  // Starts on the intro, with a new player's record.
  void (*Reach)(Driver& game);
  // The game's server is then a real one on loopback, which promotes a few games made of the tests' fixtures.
  bool PromotesGames = false;
};

std::span<const Stop> TourStops();

// A launch of its own, in a data folder of its own, for one stop.
class Visit {
 public:
  explicit Visit(const Stop& stop, Launch launch = {}, const std::string& language = "en-US");

  // Also lets the stop's entrance finish. Throws a `DriveError` when the way is blocked.
  void GoThere();

  Driver& Game() { return _game; }

 private:
  Launch InOwnFolder(Launch launch);

  const Stop& _stop;
  tests::ScratchFolder _folder;
  std::optional<tests::ServerProcess> _server;
  Driver _game;
};

}  // namespace driver
