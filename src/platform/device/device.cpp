/*
 * Answers questions about the machine and this copy of the game from several sources: the build,
 * the system's random bytes, the preferences, the environment and the current desktop.
 */
#include "platform/device/device.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <span>
#include <system_error>

#include "platform/device/desktop.h"
#include "platform/storage/preference_store.h"

namespace platform {

std::string_view AppVersion() { return STARHAND_VERSION; }

std::string NewGuid() {
  std::array<unsigned char, 16> bytes;
  if (getentropy(bytes.data(), bytes.size()) != 0)
    throw std::system_error(errno, std::generic_category(), "getentropy");
  // The upper four bits become 4 and the rest stay random: 0xB7 turns into 0x47.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4: random.
  // The top two bits become 10, so 0xFF turns into 0xBF and this group starts with 8, 9, a or b.
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The standard variant.
  const auto part = [&](size_t first, size_t count) { return fmt::join(std::span(bytes).subspan(first, count), ""); };
  return fmt::format("{:02x}-{:02x}-{:02x}-{:02x}-{:02x}", part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 6));
}

std::string DeviceId() {
  constexpr std::string_view Key = "DeviceId";
  if (Preferences().GetString(Key).empty()) Preferences().SetString(Key, NewGuid());
  return Preferences().GetString(Key);
}

std::string SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // "de_DE.UTF-8" and the list "de:en" both give "de"; "C.UTF-8" gives "C", which counts as
    // English below.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
    return std::string(language == "C" || language == "POSIX" ? "en" : language);
  }
  return "en";
}

bool ScreenMaySleep() { return CurrentDesktop().ScreenMaySleep(); }

void SetScreenMaySleep(bool maySleep) { CurrentDesktop().SetScreenMaySleep(maySleep); }

}  // namespace platform
