/*
 * Checks an address by its text alone and escapes paths byte by byte; nothing is looked up.
 */
#include "platform/net/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace platform {

bool HasScheme(std::string_view url, std::string_view scheme) {
  constexpr std::string_view Separator = "://";
  const size_t end = url.find(Separator);
  if (end == std::string_view::npos || url.find_first_not_of('/', end + 1) != end + Separator.size()) return false;
  if (std::ranges::any_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c); })) return false;
  return std::ranges::equal(url.substr(0, end), scheme, {}, [](unsigned char c) { return std::tolower(c); });
}

bool IsWebUrl(std::string_view url) { return HasScheme(url, "http") || HasScheme(url, "https"); }

std::string EscapePath(std::string_view path) {
  std::string escaped;
  for (const unsigned char c : path) {
    const bool plain = std::isalnum(c) || std::string_view("/-._").find(static_cast<char>(c)) != std::string_view::npos;
    // Works on bytes: a blank turns into %20, and a two-byte UTF-8 letter into two escapes.
    escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

}  // namespace platform
