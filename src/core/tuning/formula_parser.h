// The quantity formulas of rewards, which are text so that they can be tuned remotely.
//
// A formula is a sum of terms joined by "P"; brackets mean nothing. A term is one of:
//   aRb  a random whole number from a up to, but not including, b (a when they are equal)
//   aXb  a times b
//   t    the tier, which may also stand for a or b
//   n    a number without a sign, optionally with an exponent ("2E3")
// A term that is malformed or does not fit 32 bits is worth 0; the other terms still count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

struct FormulaParser {
  static int64_t ParseQuantityFormula(std::string_view formula, int tier = 1);

  // "(100R150)" reads "100-150".
  static std::string ConvertQuantityFormulaPrintable(std::string_view formula);
};

}  // namespace core
