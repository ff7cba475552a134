// Reads an enumerator that content files or saved records name.
#pragma once

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/progress/enum_names.h"

namespace core {

// Takes the name in any case, or the value in decimal. Throws std::invalid_argument for anything else.
template <class Enum>
Enum ParseEnum(std::string_view value) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& entry : Enumerators(Enum{})) {
    if (std::ranges::equal(entry.Name, value, {}, lower, lower)) return entry.Value;
    if (value == std::to_string(static_cast<int>(entry.Value))) return entry.Value;
  }
  throw std::invalid_argument("unknown name \"" + std::string(value) + "\"");
}

}  // namespace core
