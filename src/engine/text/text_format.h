// Composite formatting: fills the numbered placeholders of a text, so that a translation can reorder them.
//
//   {0}  the first argument      {0:D2}  a whole number of at least two digits      {{ and }}  a brace
//   {0:F1}  one decimal          {0:N0}  no decimals, thousands grouped
//
// Texts are content, so a faulty placeholder never throws: it stays in the result as it was written.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A number, a flag or a text; made implicitly wherever one is passed.
struct TextArgument {
  TextArgument(std::integral auto number) : Value(static_cast<std::int64_t>(number)) {}
  TextArgument(bool flag) : Value(flag) {}
  TextArgument(float number) : Value(number) {}
  TextArgument(double number) : Value(number) {}
  TextArgument(const char* text) : Value(std::string(text)) {}
  TextArgument(std::string_view text) : Value(std::string(text)) {}
  TextArgument(std::string text) : Value(std::move(text)) {}

  std::variant<std::int64_t, bool, float, double, std::string> Value;
};

std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments);

// FormatText("{0:D2}:{1:D2}", 3, 7) gives "03:07".
template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return FormatTextWith(pattern, std::initializer_list<TextArgument>{arguments...});
}

}  // namespace engine
