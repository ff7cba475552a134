// Who is asking, and how fast the server's front tells them no: the text of a peer's address, the player's
// address that the documented proxy names, and the count of prompt refusals by address that makes a client asking
// again the moment it is refused wait before it hears so. RefusalCounts may be used from any thread.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/http_message.h"

namespace backend::front {

// An address turned away more often than this in a second is told so only after a pause, so that a client that
// asks again the moment it is refused cannot make the refusals a flood of their own.
inline constexpr int PromptRefusalsASecond = 16;
inline constexpr std::chrono::milliseconds RefusalPause{500};

// The text of an IPv4 or IPv6 peer's address; empty for any other family.
std::string AddressOf(const sockaddr_storage& peer);

// Behind the documented proxy every peer is loopback, and the proxy names the player's address; no one else
// may.
std::string PlayerAddress(const std::string& peer, const http::RequestHead& head);

// How often each address has lately been turned away at once.
class RefusalCounts {
 public:
  using Clock = std::chrono::steady_clock;

  // Counts one more; true when this one is to wait.
  bool Pause(const std::string& address, Clock::time_point now);

 private:
  static constexpr std::size_t MaxAddresses = 10'000;
  struct Count {
    Clock::time_point Since;
    int Refused = 0;
  };
  std::mutex _mutex;
  std::unordered_map<std::string, Count> _counts;
};

}  // namespace backend::front
