#include <gtest/gtest.h>
#include <sodium.h>

#include <random>

#include "backend/protocol/base64.h"

namespace backend {
namespace {

TEST(Base64Test, DecodesPaddedGroupsAndRefusesAnythingElse) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYg==", "foob"},
      {"AP8A", std::string("\0\xFF\0", 3)},
      {"+/+/", "\xFB\xFF\xBF"},
      {"Zg", std::nullopt},        // no padding
      {"Zg=", std::nullopt},       // too little
      {"Zh==", std::nullopt},      // a bit set beyond the byte
      {"Zm9=", std::nullopt},      // the same for two bytes
      {"====", std::nullopt},      // padding alone
      {"Z===", std::nullopt},      // too much
      {"Zg==Zg==", std::nullopt},  // padding inside
      {"Zm9v\n", std::nullopt},
      {"Zm 9", std::nullopt},
      {"Zm-_", std::nullopt},  // the URL alphabet
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(FromBase64(text), bytes) << text;
}

// Round trips of every byte value at each length's remainder, and agreement with the library's own decoder, which
// it replaced, on texts near base64.
TEST(Base64Test, TakesWhatTheLibrarysDecoderTook) {
  std::string every;
  for (int value = 0; value < 256; ++value) every.push_back(static_cast<char>(value));
  for (std::size_t length : {every.size(), every.size() - 1, every.size() - 2}) {
    EXPECT_EQ(FromBase64(ToBase64(every.substr(0, length))), every.substr(0, length)) << length;
  }

  ASSERT_GE(sodium_init(), 0);
  const std::string alphabet = "AQgw+/=Zz9 ";
  std::minstd_rand random(22);
  for (int text = 0; text < 20'000; ++text) {
    std::string candidate(random() % 13, ' ');
    for (char& digit : candidate) digit = alphabet[random() % alphabet.size()];
    std::string bytes(candidate.size(), '\0');
    std::size_t length = 0;
    const bool taken =
        sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), candidate.data(),
                          candidate.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) == 0;
    bytes.resize(length);
    EXPECT_EQ(FromBase64(candidate), taken ? std::optional(bytes) : std::nullopt) << '"' << candidate << '"';
  }
}

}  // namespace
}  // namespace backend
