/*
 * Makes random tokens and ids, digests secrets, and hashes and checks passphrases, all through
 * libsodium, which each operation first makes sure is started. Random values and digests come out
 * as upper-case hexadecimal, two characters a byte. A passphrase hash is libsodium's own text
 * form, which carries its salt and costs.
 */
#include "backend/accounts/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace backend {
namespace {

// Argon2id at the usual floor for sign-ins. The library's own "interactive" preset takes 64 MiB, too
// much for a backend inside the game.
constexpr unsigned long long PassphrasePasses = 2;
constexpr std::size_t PassphraseMemory = std::size_t{19} << 20;

void EnsureSodium() {
  // Initialised once even when threads race here; a failure is remembered, so later calls throw
  // too.
  static const bool Ready = sodium_init() >= 0;
  if (!Ready) throw std::runtime_error("libsodium did not start");
}

template <std::size_t Size>
std::string Hexadecimal(const std::array<unsigned char, Size>& bytes) {
  return fmt::format("{:02X}", fmt::join(bytes, ""));
}

template <std::size_t Size>
std::string RandomHexadecimal() {
  EnsureSodium();
  std::array<unsigned char, Size> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return Hexadecimal(bytes);
}

}  // namespace

std::string NewSecret() { return RandomHexadecimal<32>(); }

std::string NewPublicId() { return RandomHexadecimal<8>(); }

// Has no salt, so the same secret always gives the same digest and can be looked up by it.
std::string Digest(std::string_view secret) {
  EnsureSodium();
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hexadecimal(digest);
}

std::string HashPassphrase(std::string_view passphrase) {
  EnsureSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), passphrase.data(), passphrase.size(), PassphrasePasses, PassphraseMemory) != 0) {
    throw std::runtime_error("out of memory while hashing a passphrase");
  }
  return hash.data();
}

bool MatchesPassphrase(const std::string& hash, std::string_view passphrase) {
  EnsureSodium();
  // Reads the costs from the stored hash, so changing the constants above leaves older hashes
  // valid.
  return crypto_pwhash_str_verify(hash.c_str(), passphrase.data(), passphrase.size()) == 0;
}

}  // namespace backend
