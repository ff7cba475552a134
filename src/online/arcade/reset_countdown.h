// The time left until a daily board closes, as the home screen and the arcade's start screen show it.
#pragma once

#include <string>

namespace engine {
class Text;
}

namespace online {

struct CountdownKeys {
  const char* Days;   // takes the whole days
  const char* Today;  // takes "hh:mm:ss"
};

// Writes it into `text` now and every second; it stops at 00:00:00.
// False, after logging it, when `nextReset` is not a date and time.
bool StartResetCountdown(engine::Text& text, const std::string& nextReset, CountdownKeys keys);

}  // namespace online
