/*
 * Turns an address text into raw bytes and prints those bytes again, so that different spellings
 * of one address end as the same text. Parse does the reading for both CanonicalAddress and
 * NetworkOf, and Text the printing; NetworkOf clears the host half of an IPv6 address in between.
 * Nothing is kept from one call to the next.
 */
#include "backend/protocol/address_key.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace backend {
namespace {

constexpr std::size_t SubscriberPrefixBytes = 8;  // a /64
constexpr std::array<unsigned char, 12> MappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

struct Parsed {
  bool IsV4 = false;
  std::array<unsigned char, 16> Bytes{};  // the first four for IPv4
};

std::optional<Parsed> Parse(std::string_view address) {
  // inet_pton wants a terminated text, and an address is never long.
  if (address.size() >= INET6_ADDRSTRLEN) return std::nullopt;
  const std::string text(address);
  Parsed parsed;
  if (inet_pton(AF_INET, text.c_str(), parsed.Bytes.data()) == 1) {
    parsed.IsV4 = true;
    return parsed;
  }
  if (inet_pton(AF_INET6, text.c_str(), parsed.Bytes.data()) != 1) return std::nullopt;
  if (std::equal(MappedPrefix.begin(), MappedPrefix.end(), parsed.Bytes.begin())) {
    std::copy_n(parsed.Bytes.begin() + MappedPrefix.size(), 4, parsed.Bytes.begin());
    std::fill(parsed.Bytes.begin() + 4, parsed.Bytes.end(), 0);
    parsed.IsV4 = true;
  }
  return parsed;
}

std::string Text(const Parsed& parsed) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(parsed.IsV4 ? AF_INET : AF_INET6, parsed.Bytes.data(), text.data(), text.size());
  return text.data();
}

}  // namespace

std::optional<std::string> CanonicalAddress(std::string_view address) {
  const auto parsed = Parse(address);
  if (!parsed) return std::nullopt;
  return Text(*parsed);
}

std::optional<std::string> NetworkOf(std::string_view address) {
  auto parsed = Parse(address);
  if (!parsed) return std::nullopt;
  if (parsed->IsV4) return Text(*parsed);
  // Clears bytes 8 to 15: 2001:db8:1:2:3:4:5:6 becomes 2001:db8:1:2::, and so the key
  // 2001:db8:1:2::/64.
  std::fill(parsed->Bytes.begin() + SubscriberPrefixBytes, parsed->Bytes.end(), 0);
  return Text(*parsed) + "/64";
}

std::string NetworkKey(std::string_view address) { return NetworkOf(address).value_or(std::string(address)); }

}  // namespace backend
