#include "backend/protocol/names.h"

#include <algorithm>

namespace backend {
namespace {

// The text is UTF-8, which the JSON parser has checked already.
bool IsPrintable(std::string_view text, std::size_t minCharacters, std::size_t maxCharacters) {
  const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  const auto characters = static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
  // U+0080 to U+009F, among them a line break.
  const bool hasWideControl = std::ranges::adjacent_find(text, [](unsigned char lead, unsigned char next) {
                                return lead == 0xC2 && next >= 0x80 && next <= 0x9F;
                              }) != text.end();
  return characters >= minCharacters && characters <= maxCharacters && std::ranges::none_of(text, isControl) &&
         !hasWideControl;
}

}  // namespace

bool IsValidName(std::string_view name) { return IsPrintable(name, MinNameCharacters, MaxNameCharacters); }

bool IsValidPassphrase(std::string_view passphrase) {
  return IsPrintable(passphrase, MinPassphraseCharacters, MaxPassphraseCharacters);
}

}  // namespace backend
