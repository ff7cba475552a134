// Asks the player to rate the game: once in the life of a record, and only after the prologue.
#pragma once

namespace online {

class RateGameController {
 public:
  static void ShowRatePrompt();
};

}  // namespace online
