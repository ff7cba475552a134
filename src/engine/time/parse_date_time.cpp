/*
 * Reads the fields with strptime, then converts them to UTC.
 */
#include "engine/time/parse_date_time.h"

#include <ctime>

namespace engine {

std::optional<DateTime> ParseDateTime(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S%z", &fields);
  if (!end || *end) return std::nullopt;
  // Read first: timegm clears it.
  const std::chrono::seconds zone(fields.tm_gmtoff);
  // 13:00 at +01:00 has a zone of 3600 seconds and gives 12:00.
  return std::chrono::sys_seconds(std::chrono::seconds(timegm(&fields))) - zone;
}

}  // namespace engine
