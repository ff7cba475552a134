// Moments that arrive as text.
#pragma once

#include <optional>
#include <string>

#include "engine/time/date_time.h"

namespace engine {

// ISO 8601 with a zone: "2026-03-14T12:00:00Z" or "2026-03-14T13:00:00+01:00". Nothing for any other text.
std::optional<DateTime> ParseDateTime(const std::string& text);

}  // namespace engine
