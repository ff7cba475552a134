// Cloud saved games: named byte strings that the backend keeps for this device. Every call signs in silently if need
// be.
//
// Calls take effect in the order they were made, also when `owner` is gone or the game is quitting, and of two commits
// the later one wins. `done` runs once, at the start of a later frame, unless `owner` is gone by then.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace platform {

enum class CloudStatus { Success, NetworkError, AuthenticationError, BadInputError, InternalError };

// For the log.
std::string_view NameOf(CloudStatus status);

class CloudSaves {
 public:
  using Done = std::function<void(CloudStatus)>;

  static void List(const engine::Entity& owner, std::function<void(CloudStatus, std::vector<std::string> names)> done);
  // A name that was never committed reads as no bytes.
  static void Read(const engine::Entity& owner, std::string_view name,
                   std::function<void(CloudStatus, std::string bytes)> done);
  // At most 1 MiB.
  static void Commit(const engine::Entity& owner, std::string_view name, std::string_view bytes, Done done);
  static void Delete(const engine::Entity& owner, std::string_view name, Done done);
};

}  // namespace platform
