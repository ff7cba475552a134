/*
 * Fetches the tuning values as the device and sorts them by JSON type into two maps, which the
 * getters then search. Each successful fetch builds a fresh RemoteSettings, so a key that the
 * backend has dropped does not linger from an earlier one.
 */
#include "platform/backend/remote_settings.h"

#include "engine/base/log.h"
#include "platform/backend/backend_answer.h"
#include "platform/backend/backend_connection.h"

namespace platform {

void RemoteSettings::Fetch(const engine::Entity& owner, std::function<void(const RemoteSettings&)> updated) {
  Backend().CallAsDevice(owner, "GetRemoteSettings", nlohmann::json::object(),
                         [updated = std::move(updated)](const BackendAnswer& answer) {
                           const nlohmann::json& values = answer.Member("settings");
                           if (!values.is_object()) {
                             engine::LogWarning("No remote settings. {}", answer.Report);
                             // Updated is not called, so the caller keeps whatever settings it
                             // had.
                             return;
                           }
                           RemoteSettings settings;
                           for (const auto& entry : values.items()) {
                             // Values that are neither number nor text, such as true or null, are
                             // skipped and later read as the fallback. Whole numbers become floats
                             // too, exact up to 16,777,216.
                             if (entry.value().is_number()) settings.Numbers[entry.key()] = entry.value().get<float>();
                             if (entry.value().is_string())
                               settings.Texts[entry.key()] = entry.value().get<std::string>();
                           }
                           updated(settings);
                         });
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
  const auto found = Numbers.find(key);
  return found == Numbers.end() ? fallback : found->second;
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = Texts.find(key);
  return found == Texts.end() ? std::string(fallback) : found->second;
}

}  // namespace platform
