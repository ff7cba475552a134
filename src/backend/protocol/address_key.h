// What every limit counts a player's network address by, so that no way of writing an address makes it another:
// the text is read as an address, an IPv4 address written as IPv6 is that IPv4 address, and an IPv6 address
// counts by its /64 network, which one subscriber usually holds whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

// One text for each address: dotted IPv4, or IPv6 in its shortest lower-case form. Nothing for a text that is
// not an IPv4 or IPv6 address.
std::optional<std::string> CanonicalAddress(std::string_view address);

// The key of the address's network: the IPv4 address itself, or an IPv6 address's /64. Nothing for a text
// that is not an address.
std::optional<std::string> NetworkOf(std::string_view address);

// The same for an address that the server's front has read, so always an address; a text that is none, which
// only a caller inside the process could give, counts by itself.
std::string NetworkKey(std::string_view address);

}  // namespace backend
