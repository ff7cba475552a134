// Web addresses that every player's device may be led to: an avatar is shown to everyone on a board, so it must
// not make their devices fetch from their own machine or network.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

struct WebAddress {
  std::string Host;       // in lower case, without a final dot; an IPv6 address without its brackets
  std::string_view Path;  // with the query, empty or from its "/"
  bool IsPublic = false;  // a name under a public domain, or a public IP address
};

// http or https, printable ASCII, no user part and a well-formed host, or nothing. Numbers that some resolvers
// read as an address (`2130706433`, `0x7f.1`) are no public host. A public name may still resolve to a private
// address; refusing that is for the device that fetches it.
std::optional<WebAddress> ReadWebAddress(std::string_view url);

}  // namespace backend
