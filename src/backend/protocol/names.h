// What a name or passphrase must look like. The game asks before it sends one; the server asks again.
#pragma once

#include <cstddef>
#include <string_view>

namespace backend {

inline constexpr std::size_t MinNameCharacters = 3;
inline constexpr std::size_t MaxNameCharacters = 25;
inline constexpr std::size_t MinPassphraseCharacters = 8;
inline constexpr std::size_t MaxPassphraseCharacters = 128;

// Both take UTF-8, count characters rather than bytes, and refuse control characters.
bool IsValidName(std::string_view name);
bool IsValidPassphrase(std::string_view passphrase);

}  // namespace backend
