/*
 * Settles which address a request counts under, and keeps the counts of held connections and
 * recent refusals. Each successful Take needs one Give with the same network, or that share stays
 * used up.
 */
#include "server/front_pacing.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include "backend/protocol/address_key.h"

namespace backend::front {

using namespace std::chrono_literals;

std::string AddressOf(const sockaddr_storage& peer) {
  char text[INET6_ADDRSTRLEN] = "";
  if (peer.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
  if (peer.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
  return CanonicalAddress(text).value_or(text);
}

bool IsLoopback(const std::string& peer) {
  const auto address = CanonicalAddress(peer);
  return address && (address->starts_with("127.") || *address == "::1");
}

std::string PlayerAddress(const std::string& peer, const http::RequestHead& head) {
  if (!IsLoopback(peer)) return peer;
  return CanonicalAddress(head.RealAddress).value_or(peer);
}

bool ConnectionShares::Take(const std::string& network) {
  const std::scoped_lock lock(_mutex);
  // A new network starts at 0 and, the limit being above 0, is counted at once, so no entry stays
  // at 0.
  std::size_t& held = _held[network];
  if (held >= ConnectionsOfOneAddress) return false;
  ++held;
  return true;
}

void ConnectionShares::Give(const std::string& network) {
  const std::scoped_lock lock(_mutex);
  const auto found = _held.find(network);
  if (found == _held.end()) return;
  if (--found->second == 0) _held.erase(found);
}

bool RefusalCounts::Pause(const std::string& address, Clock::time_point now) {
  const std::scoped_lock lock(_mutex);
  Count& count = _counts.Touch(NetworkKey(address));
  // The second runs from the refusal that opened it and does not slide: 16 refusals within it
  // return false, the 17th true, and one coming 1 s or more after the start counts as the first
  // again.
  if (now - count.Since >= 1s) count = {now, 0};
  return ++count.Refused > PromptRefusalsASecond;
}

}  // namespace backend::front
