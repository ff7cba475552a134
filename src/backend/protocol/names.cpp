#include "backend/protocol/names.h"

#include <algorithm>

namespace backend {
namespace {

bool IsPrintable(std::string_view text, std::size_t minCharacters, std::size_t maxCharacters) {
  const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  const auto characters = static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
  return characters >= minCharacters && characters <= maxCharacters && std::ranges::none_of(text, isControl);
}

}  // namespace

bool IsValidName(std::string_view name) { return IsPrintable(name, MinNameCharacters, MaxNameCharacters); }

bool IsValidPassphrase(std::string_view passphrase) {
  return IsPrintable(passphrase, MinPassphraseCharacters, MaxPassphraseCharacters);
}

}  // namespace backend
