// The bot: plays a run as a player would, through the pointer and under the unchanged rules, paying for nothing.
// It follows the tutorials and goes for the mission's main goal. When it loses, it throws a driver::DriveError.
#pragma once

#include <optional>

namespace driver {
class Driver;
}

namespace bot {

// Plays the run on screen until its result screen is up or, given a row, until the ship rests at or beyond it.
void Autoplay(driver::Driver& game, std::optional<int> untilRow = {});

}  // namespace bot
