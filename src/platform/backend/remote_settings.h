// Tuning values that the backend's operator sets: numbers and texts by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace platform {

class RemoteSettings {
 public:
  // Asks the backend. `updated` runs on a later frame if it answers and `owner` still lives; a failure is only logged.
  static void Fetch(const engine::Entity& owner, std::function<void(const RemoteSettings&)> updated);

  // A key that is absent, or of the other type, reads as the fallback.
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;

  std::map<std::string, float, std::less<>> Numbers;
  std::map<std::string, std::string, std::less<>> Texts;
};

}  // namespace platform
