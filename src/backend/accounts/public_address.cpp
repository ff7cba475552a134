/*
 * Splits a web address into host and path and judges from the text alone, with no name lookup,
 * whether the host is public. Text that cannot be split gives nothing, while a host that fails the
 * tests comes back with IsPublic false, so a caller has to check both. The path is a view into the
 * caller's text, which must outlive the result.
 */
#include "backend/accounts/public_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace backend {
namespace {

// The addresses that share their first `Bits` bits with `Start`, in host byte order. `Bits` must
// be from 1 to 32, as a 32-bit value cannot be shifted by 32.
struct Block {
  std::uint32_t Start;
  int Bits;
};

// V4(10, 0, 0, 0) is 0x0A000000. The parts are made unsigned before shifting, since 224 << 24 does
// not fit in an int.
constexpr std::uint32_t V4(int a, int b, int c, int d) {
  return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
         static_cast<std::uint32_t>(c) << 8 | static_cast<std::uint32_t>(d);
}

// This network, private networks, loopback, link-local, carrier NAT, documentation, benchmarks, multicast and the
// reserved rest.
constexpr Block NonPublicV4[] = {
    {V4(0, 0, 0, 0), 8},      {V4(10, 0, 0, 0), 8},     {V4(100, 64, 0, 0), 10}, {V4(127, 0, 0, 0), 8},
    {V4(169, 254, 0, 0), 16}, {V4(172, 16, 0, 0), 12},  {V4(192, 0, 0, 0), 24},  {V4(192, 0, 2, 0), 24},
    {V4(192, 88, 99, 0), 24}, {V4(192, 168, 0, 0), 16}, {V4(198, 18, 0, 0), 15}, {V4(198, 51, 100, 0), 24},
    {V4(203, 0, 113, 0), 24}, {V4(224, 0, 0, 0), 4},    {V4(240, 0, 0, 0), 4},
};

// Names that stand for the machine itself or a local network.
constexpr std::string_view LocalSuffixes[] = {".localhost", ".local", ".internal", ".lan", ".arpa"};

bool IsPublicV4(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  const std::uint32_t value = ntohl(address.s_addr);
  return std::ranges::none_of(NonPublicV4,
                              [&](const Block& block) { return (value ^ block.Start) >> (32 - block.Bits) == 0; });
}

// Global unicast only, and not the blocks that carry an IPv4 address inside or serve documentation.
bool IsPublicV6(const std::string& host) {
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET6, host.c_str(), bytes.data()) != 1) return false;
  const unsigned prefix = bytes[0] << 8 | bytes[1];
  const unsigned next = bytes[2] << 8 | bytes[3];
  // The mask keeps the top three bits, so first bytes 0x20 to 0x3F pass. Loopback `::1`, `fc00::`
  // and `fe80::` fail here without a table of their own.
  if ((bytes[0] & 0xE0) != 0x20 || prefix == 0x2002) return false;
  return !(prefix == 0x2001 && (next == 0x0000 || next == 0x0DB8));
}

// Expects lower case and no final dot, which ReadWebAddress sees to first.
bool IsPublicName(std::string_view host) {
  if (host == "localhost" || host.find('.') == std::string_view::npos) return false;
  if (std::ranges::any_of(LocalSuffixes, [&](std::string_view suffix) { return host.ends_with(suffix); })) {
    return false;
  }
  std::size_t label = 0;
  // Runs one step past the end, so that the last label is checked like the others.
  for (std::size_t at = 0; at <= host.size(); ++at) {
    if (at == host.size() || host[at] == '.') {
      // The empty label, as in `a..b`, is tested first, which keeps the reads of its first and
      // last characters within the host.
      if (at == label || at - label > 63 || host[label] == '-' || host[at - 1] == '-') return false;
      label = at + 1;
      continue;
    }
    const char letter = host[at];
    if (!(letter >= 'a' && letter <= 'z') && !(letter >= '0' && letter <= '9') && letter != '-') return false;
  }
  // A last label of digits, or of hexadecimal, makes some resolvers read the whole as an IPv4 address.
  const std::string_view last = host.substr(host.rfind('.') + 1);
  return !(last[0] >= '0' && last[0] <= '9');
}

bool IsPort(std::string_view port) {
  return !port.empty() && port.size() <= 5 && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<WebAddress> ReadWebAddress(std::string_view url) {
  if (!std::ranges::all_of(url, [](unsigned char byte) { return byte > ' ' && byte < 0x7F; })) return std::nullopt;
  std::string_view rest;
  if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else {
    return std::nullopt;
  }
  // The host part ends at the first of these, or at the end of the text when there is none.
  const std::size_t pathStart = std::min(rest.find_first_of("/?#"), rest.size());
  const std::string_view authority = rest.substr(0, pathStart);
  if (authority.find_first_of("@\\%") != std::string_view::npos) return std::nullopt;

  WebAddress address{.Path = rest.substr(pathStart)};
  std::string_view afterHost;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    address.Host = authority.substr(1, close - 1);
    afterHost = authority.substr(close + 1);
    address.IsPublic = IsPublicV6(address.Host);
  } else {
    const std::size_t colon = std::min(authority.find(':'), authority.size());
    address.Host = authority.substr(0, colon);
    afterHost = authority.substr(colon);
    std::ranges::transform(address.Host, address.Host.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Lets `printer.local.` meet the suffix test as `printer.local` does.
    if (address.Host.ends_with('.')) address.Host.pop_back();
    address.IsPublic = IsPublicV4(address.Host) || IsPublicName(address.Host);
  }
  // A colon with no digits after it is refused, and so is other text after a closing bracket.
  const bool portIsFine = afterHost.empty() || (afterHost.starts_with(':') && IsPort(afterHost.substr(1)));
  if (address.Host.empty() || !portIsFine) return std::nullopt;
  return address;
}

}  // namespace backend
