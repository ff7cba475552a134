/*
 * Stores each setting as JSON text in its own row, so numbers and strings keep their type when
 * read back. A write replaces the whole set.
 */
#include "backend/content/remote_settings.h"

#include <nlohmann/json.hpp>

#include "backend/storage/database.h"

namespace backend {

nlohmann::json ReadRemoteSettings(Database& database) {
  auto settings = nlohmann::json::object();
  Rows rows = database.Query("SELECT key, value FROM remote_settings");
  while (rows.Next()) settings[rows.Text(0)] = nlohmann::json::parse(rows.Text(1));
  return {{"settings", settings}};
}

void WriteRemoteSettings(Database& database, std::string_view jsonText) {
  // Without exceptions, malformed text parses to a discarded value, which is not an object, so one
  // check covers both cases.
  const auto settings = nlohmann::json::parse(jsonText, nullptr, false);
  if (!settings.is_object()) throw std::runtime_error("remote settings must be a JSON object");
  // Clearing first removes keys that the new text no longer has.
  database.Execute("DELETE FROM remote_settings");
  for (const auto& setting : settings.items()) {
    if (!setting.value().is_number() && !setting.value().is_string()) {
      throw std::runtime_error("remote setting " + setting.key() + " must be a number or a string");
    }
    database.Execute("INSERT INTO remote_settings VALUES (?, ?)", setting.key(), setting.value().dump());
  }
}

}  // namespace backend
