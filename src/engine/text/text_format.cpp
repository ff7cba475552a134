/*
 * Scans the pattern from left to right. At each opening brace Fill tries to read a placeholder and
 * has Writer format the chosen argument. If that fails, one character is copied and the scan goes
 * on behind it, which leaves faulty placeholders as written.
 */
#include "engine/text/text_format.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr unsigned MaxDigits = 32;
constexpr unsigned DefaultDecimals = 2;

// Accepts digits only, over the full length: empty text, a sign, trailing characters or an
// overflow give nothing.
std::optional<unsigned> ParseNumber(std::string_view text) {
  unsigned number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string GroupThousands(std::string number) {
  const size_t first = number.starts_with('-') ? 1 : 0;
  // Works from the right, so earlier positions stay valid: "-1234567.00" becomes "-1234,567.00",
  // then "-1,234,567.00". The sign is not counted as a digit.
  for (size_t end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3) number.insert(end - 3, ",");
  return number;
}

// Writes one argument in the style that follows the colon. A style that does not suit the value is ignored.
struct Writer {
  char Style = '\0';
  std::optional<unsigned> Digits;

  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }

  template <class Number>
  std::string operator()(Number number) const {
    if (std::integral<Number> && Style == 'D') {
      // The width includes the sign, hence one more for negatives: -7 with D2 gives "-07".
      return fmt::format("{:0{}}", number, Digits.value_or(1) + (number < 0 ? 1 : 0));
    }
    if (Style != 'F' && Style != 'N') return fmt::format("{}", number);
    std::string fixed = fmt::format("{:.{}f}", static_cast<double>(number), Digits.value_or(DefaultDecimals));
    return Style == 'N' ? GroupThousands(std::move(fixed)) : fixed;
  }
};

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const TextArgument> arguments) {
  const size_t colon = std::min(placeholder.find(':'), placeholder.size());
  const auto index = ParseNumber(placeholder.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;

  Writer writer;
  // A bare colon leaves the style unset, and a style without a readable count takes its default:
  // 1234.5 with N gives "1,234.50".
  if (colon + 1 < placeholder.size()) writer = {placeholder[colon + 1], ParseNumber(placeholder.substr(colon + 2))};
  // An empty optional compares less than any number, so a missing count passes.
  if (writer.Digits > MaxDigits) return std::nullopt;
  return std::visit(writer, arguments[*index].Value);
}

}  // namespace

std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
    const auto filled = close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
    if (filled) {
      text += *filled;
      pattern.remove_prefix(close + 1);
      continue;
    }
    text += pattern.front();
    // "{{0}}" comes here because "{0" is no index; each pair shrinks to one brace, giving "{0}".
    pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
  }
  return text;
}

}  // namespace engine
