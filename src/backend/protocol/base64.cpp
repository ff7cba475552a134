#include "backend/protocol/base64.h"

#include <sodium.h>

#include <array>
#include <cstdint>

namespace backend {
namespace {

constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NotADigit = -1;
constexpr int BitsPerDigit = 6;

constexpr std::array<std::int8_t, 256> DigitValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(NotADigit);
  for (std::size_t digit = 0; digit < Digits.size(); ++digit) {
    values[static_cast<unsigned char>(Digits[digit])] = static_cast<std::int8_t>(digit);
  }
  return values;
}();

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminator
  return text;
}

// By a table: the library's decoder takes as long for any input, as a secret's must, and so is several times
// slower, while a saved game's megabyte is decoded in the turn at the database. It takes what the library took:
// padded groups of four, nothing else between them, and no bits left over in the last.
std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::string_view digits = text.substr(0, text.size() - padding);
  std::string bytes(digits.size() / 4 * 3 + (padding == 0 ? 0 : 3 - padding), '\0');
  char* out = bytes.data();
  std::uint32_t group = 0;
  bool faulty = false;
  for (std::size_t index = 0; index < digits.size(); ++index) {
    const std::int8_t value = DigitValues[static_cast<unsigned char>(digits[index])];
    faulty |= value == NotADigit;
    group = group << BitsPerDigit | static_cast<std::uint8_t>(value);
    if (index % 4 != 3) continue;
    *out++ = static_cast<char>(group >> 16);
    *out++ = static_cast<char>(group >> 8);
    *out++ = static_cast<char>(group);
    group = 0;
  }
  // Two digits left hold a byte and four spare bits, three hold two bytes and two spare bits.
  if (padding == 2) {
    faulty |= (group & 0xF) != 0;
    *out = static_cast<char>(group >> 4);
  }
  if (padding == 1) {
    faulty |= (group & 0x3) != 0;
    *out++ = static_cast<char>(group >> 10);
    *out = static_cast<char>(group >> 2);
  }
  if (faulty) return std::nullopt;
  return bytes;
}

}  // namespace backend
