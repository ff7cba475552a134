#include "server/front_pacing.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace backend::front {

using namespace std::chrono_literals;

std::string AddressOf(const sockaddr_storage& peer) {
  char text[INET6_ADDRSTRLEN] = "";
  if (peer.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
  if (peer.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
  return text;
}

std::string PlayerAddress(const std::string& peer, const http::RequestHead& head) {
  const bool fromLoopback = peer.starts_with("127.") || peer == "::1" || peer.starts_with("::ffff:127.");
  return fromLoopback && !head.RealAddress.empty() ? head.RealAddress : peer;
}

bool RefusalCounts::Pause(const std::string& address, Clock::time_point now) {
  const std::scoped_lock lock(_mutex);
  if (_counts.size() >= MaxAddresses) {
    std::erase_if(_counts, [now](const auto& count) { return now - count.second.Since >= 1s; });
    // Forgetting only makes some refusals prompt again.
    if (_counts.size() >= MaxAddresses / 2) _counts.clear();
  }
  Count& count = _counts[address];
  if (now - count.Since >= 1s) count = {now, 0};
  return ++count.Refused > PromptRefusalsASecond;
}

}  // namespace backend::front
