/*
 * Parses a board's reset time once and then rewrites a text from it every second. The time left is
 * worked out afresh from the clock on each tick, so late ticks add up to no error.
 */
#include "online/arcade/reset_countdown.h"

#include "core/progress/countdown_text.h"
#include "core/text/i18n_manager.h"
#include "engine/base/log.h"
#include "engine/time/parse_date_time.h"
#include "engine/ui/text.h"

namespace online {
namespace {

void UpdateTimer(engine::Text& text, engine::DateTime nextReset, CountdownKeys keys) {
  const engine::TimeSpan left = std::max(nextReset - engine::Time::UtcNow(), engine::TimeSpan::zero());
  // Rounds down: 47 hours left give 1 day, and below 24 hours the result is 0 and the clock is
  // shown.
  const auto days = std::chrono::floor<std::chrono::days>(left).count();
  text.Value =
      days > 0 ? core::Tr(keys.Days, days) : core::Tr(keys.Today, core::HoursMinutesSeconds(engine::ToSeconds(left)));
}

}  // namespace

bool StartResetCountdown(engine::Text& text, const std::string& nextReset, CountdownKeys keys) {
  const auto moment = engine::ParseDateTime(nextReset);
  if (!moment) {
    engine::LogError("The board's reset time cannot be read: {}", nextReset);
    return false;
  }
  // The first repeat comes a second later, so the text is filled here.
  UpdateTimer(text, *moment, keys);
  // `keys` is copied, but it holds bare pointers: its strings must live as long as the repeat, as
  // literals do.
  text.InvokeRepeating(
      1, 1, [&text, moment, keys] { UpdateTimer(text, *moment, keys); }, engine::Clock::Real);
  return true;
}

}  // namespace online
