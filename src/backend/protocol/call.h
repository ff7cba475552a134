// One request as an operation sees it: its input, its time and, once the ticket is checked, its caller.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/protocol/arguments.h"

namespace backend {

struct Player {
  std::int64_t Key = 0;  // the account's row; never leaves the server
  std::string Id;        // what other players see
  std::string Title;     // accounts and boards of different titles never meet
};

struct Call {
  Arguments Input;
  std::chrono::sys_seconds Now;
  Player Caller;
  std::string_view Address;  // empty inside the game
};

}  // namespace backend
