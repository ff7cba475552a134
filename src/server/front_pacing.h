// Who is asking, and how fast the server's front tells them no: the address of a peer and the player's address
// that the documented proxy names, each in one spelling; the share of the connections that one address may hold;
// and the count of prompt refusals by address that makes a client asking again the moment it is refused wait
// before it hears so. Every limit counts an address by its network (backend/protocol/address_key.h).
// ConnectionShares and RefusalCounts may be used from any thread.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/protocol/recent_table.h"
#include "server/http_message.h"

namespace backend::front {

// An address turned away more often than this in a second is told so only after a pause, so that a client that
// asks again the moment it is refused cannot make the refusals a flood of their own.
inline constexpr int PromptRefusalsASecond = 16;
inline constexpr std::chrono::milliseconds RefusalPause{500};

// One address may hold this many of the server's connections at once: a household or a school behind one
// address has room, and everybody else has the rest.
inline constexpr std::size_t ConnectionsOfOneAddress = 100;

// The text of an IPv4 or IPv6 peer's address, an IPv4 one written as IPv4; empty for any other family.
std::string AddressOf(const sockaddr_storage& peer);

// Whether the peer may be the documented proxy, which every player reaches the server through.
bool IsLoopback(const std::string& peer);

// Behind the documented proxy every peer is loopback, and the proxy names the player's address; no one else
// may. A name that is no address leaves the peer's.
std::string PlayerAddress(const std::string& peer, const http::RequestHead& head);

// How many connections each address's network holds, across the loops.
class ConnectionShares {
 public:
  // Counts one more connection of the network; false, and nothing counted, when it has its share already.
  bool Take(const std::string& network);
  void Give(const std::string& network);

 private:
  std::mutex _mutex;
  std::unordered_map<std::string, std::size_t> _held;  // none at 0, so no larger than the connections
};

// How often each address has lately been turned away at once.
class RefusalCounts {
 public:
  using Clock = std::chrono::steady_clock;

  // Counts one more; true when this one is to wait.
  bool Pause(const std::string& address, Clock::time_point now);

 private:
  // Far more addresses than are refused in a second, so that the one refused again and again stays.
  static constexpr std::size_t MaxAddresses = 10'000;
  struct Count {
    Clock::time_point Since;
    int Refused = 0;
  };
  std::mutex _mutex;
  RecentTable<Count> _counts{MaxAddresses};
};

}  // namespace backend::front
