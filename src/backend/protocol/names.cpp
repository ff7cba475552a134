/*
 * Judges names and passphrases by two separate means. Length and control characters are tested on
 * the UTF-8 bytes directly, while hidden characters and folding rely on ICU's Unicode data. The
 * tests are independent: a name that IsValidName accepts may still hold hidden characters, so a
 * caller has to ask HasHiddenCharacters as well.
 */
#include "backend/protocol/names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <stdexcept>

namespace backend {
namespace {

// The text is UTF-8, which the JSON parser has checked already.
bool IsPrintable(std::string_view text, std::size_t minCharacters, std::size_t maxCharacters) {
  const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
  // Bytes of the form 10xxxxxx continue a character, so counting the others counts code points:
  // `Ада` is six bytes but three characters, just enough for a name.
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  const auto characters = static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
  // U+0080 to U+009F, among them a line break.
  const bool hasWideControl = std::ranges::adjacent_find(text, [](unsigned char lead, unsigned char next) {
                                // The pair is tested because the second byte alone proves nothing:
                                // C2 85 is the control U+0085, but C3 85 is the letter Å.
                                return lead == 0xC2 && next >= 0x80 && next <= 0x9F;
                              }) != text.end();
  return characters >= minCharacters && characters <= maxCharacters && std::ranges::none_of(text, isControl) &&
         !hasWideControl;
}

bool IsHidden(UChar32 character) {
  // Asked before the category, which would let some invisible characters through: U+3164, a blank
  // filler, is classed as a letter.
  if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
      u_hasBinaryProperty(character, UCHAR_BIDI_CONTROL)) {
    return true;
  }
  switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return false;
  }
}

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode: ") + u_errorName(status));
}

}  // namespace

bool HasHiddenCharacters(std::string_view text) {
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 character = 0;
    // Moves `at` past the character, hence no step in the loop's header. Malformed bytes give a
    // negative value and count as hidden.
    U8_NEXT(text.data(), at, length, character);
    if (character < 0 || IsHidden(character)) return true;
  }
  return false;
}

std::string FoldedName(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  Check(status);
  // The result can differ in length from the name, as `ß` becomes `ss`, so the limits on a name do
  // not hold for it.
  const icu::UnicodeString folded = fold->normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size()))), status);
  Check(status);
  std::string text;
  folded.toUTF8String(text);
  return text;
}

bool IsValidName(std::string_view name) { return IsPrintable(name, MinNameCharacters, MaxNameCharacters); }

bool IsValidPassphrase(std::string_view passphrase) {
  return IsPrintable(passphrase, MinPassphraseCharacters, MaxPassphraseCharacters);
}

}  // namespace backend
