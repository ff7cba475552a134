// Names of enumerators, for text keys, content files and analytics.
//
// An enumeration takes part by declaring `EnumTable<E> Enumerators(E)` beside itself.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

template <class Enum>
struct Enumerator {
  Enum Value;
  std::string_view Name;
};

template <class Enum>
using EnumTable = std::span<const Enumerator<Enum>>;

// A row of an EnumTable; needs a `using enum` in scope.
#define ENUMERATOR(name) \
  { name, #name }

// Empty for a value that has no name.
template <class Enum>
std::string EnumName(Enum value) {
  for (const auto& entry : Enumerators(value)) {
    if (entry.Value == value) return std::string(entry.Name);
  }
  return {};
}

// The enumerator spelled exactly so.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (const auto& entry : Enumerators(Enum{})) {
    if (entry.Name == name) return entry.Value;
  }
  return std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const auto& entry : Enumerators(Enum{})) values.push_back(entry.Value);
  return values;
}

}  // namespace core
