// Checks for addresses that come from outside: from settings, the command line or a server.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True for "<scheme>://" and something after it, free of blanks and control characters. Give `scheme` in lower case.
bool HasScheme(std::string_view url, std::string_view scheme);

// True for an http or https address.
bool IsWebUrl(std::string_view url);

// A path as it may stand in an address: all but letters, digits, slashes and "-._" is percent-encoded.
std::string EscapePath(std::string_view path);

}  // namespace platform
