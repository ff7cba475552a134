/*
 * Turns a formula text into a quantity, or into a text for display. Brackets are dropped first,
 * the rest is cut at P, and Term works out each piece through Operand or PlainNumber. Failure
 * travels up as an empty optional, which the sum counts as 0. A range draws a random number, so
 * parsing the same formula twice can give different results.
 */
#include "core/tuning/formula_parser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace core {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

std::string WithoutBrackets(std::string_view formula) {
  std::string text(formula);
  std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
  return text;
}

std::optional<int> Narrow(int64_t value) {
  return std::in_range<int>(value) ? std::optional(static_cast<int>(value)) : std::nullopt;
}

// Takes digits that fill the whole text: a sign, a blank, an empty text or a value above
// 4294967295 fails. The 64-bit result lets Operand negate it without overflow, so -2147483648
// passes Narrow and 2147483648 does not.
std::optional<int64_t> Digits(std::string_view text) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> Operand(std::string_view text, int tier) {
  if (text == "t") return tier;
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  text = text.substr(0, text.find_last_not_of(Blanks) + 1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto magnitude = Digits(text);
  return magnitude ? Narrow(negative ? -*magnitude : *magnitude) : std::nullopt;
}

std::optional<int> PlainNumber(std::string_view text) {
  const auto parts = Split(text, 'E');
  const auto mantissa = Digits(parts.front());
  const auto exponent = parts.size() == 2 ? Digits(parts.back()) : 0;
  if (!mantissa || !exponent || parts.size() > 2) return std::nullopt;
  std::optional<int> value = Narrow(*mantissa);
  // Stops at 0 or at the first overflow, so a huge exponent cannot keep it looping. 2E3 goes 2,
  // 20, 200, 2000; 3E9 fails on the step past 300000000.
  for (int64_t i = 0; i < *exponent && value.value_or(0) != 0; ++i) value = Narrow(int64_t{*value} * 10);
  return value;
}

std::optional<int> Term(std::string_view term, int tier) {
  const bool isRange = term.find('R') != term.npos;
  const auto operands = Split(term, isRange ? 'R' : 'X');
  if (operands.size() == 1) return term == "t" ? tier : PlainNumber(term);

  const auto a = Operand(operands[0], tier);
  const auto b = Operand(operands[1], tier);
  if (!a || !b) return std::nullopt;
  if (!isRange) return Narrow(int64_t{*a} * *b);
  // A reversed range such as 5R2 fails before it reaches the random generator.
  if (*a > *b) return std::nullopt;
  return *a == *b ? *a : engine::Random::Range(*a, *b);
}

}  // namespace

int64_t FormulaParser::ParseQuantityFormula(std::string_view formula, int tier) {
  const std::string text = WithoutBrackets(formula);
  int64_t sum = 0;
  // The pieces are views into text, which must therefore outlive the loop. With tier 3, (tX10P5)
  // gives 30 + 5 = 35.
  for (const std::string_view term : Split(text, 'P')) sum += Term(term, tier).value_or(0);
  return sum;
}

std::string FormulaParser::ConvertQuantityFormulaPrintable(std::string_view formula) {
  std::string text = WithoutBrackets(formula);
  std::ranges::replace(text, 'R', '-');
  return text;
}

}  // namespace core
