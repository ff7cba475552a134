// What goes into and comes out of the backend, the same in the game's process and over HTTP (docs/server.md).
#pragma once

#include <cstddef>
#include <string>

namespace backend {

// The largest body that any operation accepts: a full saved game in base64.
inline constexpr std::size_t MaxRequestBytes = 1'500'000;

inline constexpr const char* JsonContentType = "application/json; charset=utf-8";

struct Request {
  std::string Operation;
  std::string Body;     // a JSON object
  std::string Ticket;   // empty before sign-in
  std::string Address;  // the player's network address; empty inside the game
};

struct Response {
  int Status = 200;  // as in HTTP
  std::string Body;
  std::string ContentType = JsonContentType;
};

}  // namespace backend
