// Tuning values that the operator sets and every game fetches: numbers and texts by key.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace backend {

class Database;

nlohmann::json ReadRemoteSettings(Database& database);
// Throws std::runtime_error unless the text is a JSON object of numbers and strings.
void WriteRemoteSettings(Database& database, std::string_view jsonText);

}  // namespace backend
