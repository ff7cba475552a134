// Making secrets, and the forms in which they may be stored. Safe to call from any thread.
#pragma once

#include <string>
#include <string_view>

namespace backend {

// 256 random bits, for a ticket or token.
std::string NewSecret();
// 16 random hexadecimal digits, for an id that others may see.
std::string NewPublicId();

// A fast hash, enough for secrets that are random (tickets, tokens, custom ids) and usable as a key.
std::string Digest(std::string_view secret);

// A salted, slow hash for secrets that people choose. Both take tens of milliseconds and 19 MiB: hold no lock,
// and call them through a PassphraseQueue.
std::string HashPassphrase(std::string_view passphrase);
bool MatchesPassphrase(const std::string& hash, std::string_view passphrase);

}  // namespace backend
