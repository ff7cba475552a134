// What a name or passphrase must look like. The game asks before it sends one; the server asks again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

inline constexpr std::size_t MinNameCharacters = 3;
inline constexpr std::size_t MaxNameCharacters = 25;
inline constexpr std::size_t MinPassphraseCharacters = 8;
inline constexpr std::size_t MaxPassphraseCharacters = 128;

// Both take UTF-8, count characters rather than bytes, and refuse control characters.
bool IsValidName(std::string_view name);
bool IsValidPassphrase(std::string_view passphrase);

// Characters that show nothing, or that turn the direction of the text, by which two names that look the same
// would differ; also those that Unicode has not given a meaning yet. A new name must have none.
bool HasHiddenCharacters(std::string_view text);
// The form in which two sign-in names are one: compatibility-composed and case-folded (NFKC_Casefold), so that
// `Ada` and `ADA`, or `Ада` and `АДА`, are one user. Takes valid UTF-8.
std::string FoldedName(std::string_view name);

}  // namespace backend
