// Facts about this machine and this copy of the game.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string_view AppVersion();
inline constexpr std::string_view AppIdentifier = "org.starhand.Starhand";

#ifdef NDEBUG
inline constexpr bool IsDevelopmentBuild = false;
#else
inline constexpr bool IsDevelopmentBuild = true;
#endif

// A GUID in its hyphenated form. It comes from the system, not from the engine's seed: ids are credentials.
std::string NewGuid();

// A GUID that is made once and kept in the preferences. It signs the player in, so it is never logged.
std::string DeviceId();

// The user's language as a lower-case ISO 639 code such as "de"; "en" when the system names none.
std::string SystemLanguage();

// Whether the screen may dim and sleep while the game is left alone.
bool ScreenMaySleep();
void SetScreenMaySleep(bool maySleep);

}  // namespace platform
