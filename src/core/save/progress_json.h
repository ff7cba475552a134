// The record as JSON, field by field as it is stored: for the test driver and for people.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace core {

class Progress;

// Enumerations are numbers, also as keys; dates read "2026-03-14T12:00:00.0000000 Utc".
nlohmann::json ProgressToJson(const Progress& progress);

}  // namespace core
