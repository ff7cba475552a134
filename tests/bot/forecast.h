// The bot's sense of timing: imagines a combo being flown through moving enemies and their fire.
//
// It errs on the side of caution. Near misses count as hits, only asteroids count as cover, and a shield is ignored.
#pragma once

#include <optional>

#include "bot/situation.h"

namespace bot {

struct Launch {
  float Delay = 0;  // Game seconds to wait first.
  float Worth = 0;  // Of what the combo takes, less the cost of waiting.
  Situation After;  // Once the ship rests and nothing chases it.
};

// The best moment to play the combo, even a little early or late; nothing when the ship would be lost at any moment.
std::optional<Launch> FindLaunch(const Situation& situation, const Combo& combo, const Priorities& priorities);

}  // namespace bot
