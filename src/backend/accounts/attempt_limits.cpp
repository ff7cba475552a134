#include "backend/accounts/attempt_limits.h"

#include <algorithm>

#include "backend/protocol/refusal.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

// A user is guessed at, an address guesses at many users; one household may share an address.
constexpr int FreeFailuresOfUser = 5;
constexpr int FreeFailuresOfAddress = 20;
constexpr std::chrono::seconds FirstWait = 30s;
constexpr std::chrono::seconds LongestWait = 15min;
// Failures this old are forgiven.
constexpr std::chrono::seconds Memory = 1h;
constexpr std::chrono::seconds QuotaPeriod = 1h;
// Beyond this many names and addresses the forgiven ones are dropped; a flood of addresses beyond even that is
// not counted rather than let the server run out of memory.
constexpr std::size_t MostRemembered = 100'000;

std::string UserKey(std::string_view user) { return "user " + std::string(user); }
std::string AddressKey(std::string_view address) { return "address " + std::string(address); }

}  // namespace

void PassphraseBackoff::Check(std::string_view user, std::string_view address, std::chrono::sys_seconds now) {
  const std::scoped_lock lock(_mutex);
  if (Waits(UserKey(user), now) || (!address.empty() && Waits(AddressKey(address), now))) {
    throw Refusal(ErrorCode::TooManyAttempts, "too many wrong passphrases; wait a while before trying again");
  }
}

void PassphraseBackoff::Failed(std::string_view user, std::string_view address, std::chrono::sys_seconds now) {
  const std::scoped_lock lock(_mutex);
  if (_failures.size() >= MostRemembered) {
    std::erase_if(_failures, [&](const auto& entry) { return entry.second.Last + Memory <= now; });
  }
  Count(UserKey(user), FreeFailuresOfUser, now);
  if (!address.empty()) Count(AddressKey(address), FreeFailuresOfAddress, now);
}

void PassphraseBackoff::Succeeded(std::string_view user) {
  const std::scoped_lock lock(_mutex);
  _failures.erase(UserKey(user));
}

void PassphraseBackoff::Count(const std::string& key, int freeFailures, std::chrono::sys_seconds now) {
  auto found = _failures.find(key);
  if (found == _failures.end()) {
    if (_failures.size() >= MostRemembered) return;
    found = _failures.emplace(key, Failures{}).first;
  }
  Failures& failures = found->second;
  if (failures.Last + Memory <= now) failures.Count = 0;
  failures.Last = now;
  const int beyondFree = ++failures.Count - freeFailures;
  if (beyondFree <= 0) return;
  const int doublings = std::min(beyondFree - 1, 10);
  failures.WaitUntil = now + std::min<std::chrono::seconds>(FirstWait * (1 << doublings), LongestWait);
}

bool PassphraseBackoff::Waits(const std::string& key, std::chrono::sys_seconds now) const {
  const auto found = _failures.find(key);
  return found != _failures.end() && now < found->second.WaitUntil;
}

void AddressQuota::Take(std::string_view address, std::int64_t amount, std::chrono::sys_seconds now) {
  if (address.empty()) return;
  const std::scoped_lock lock(_mutex);
  const std::string key(address);
  auto found = _used.find(key);
  if (found == _used.end()) {
    if (_used.size() >= MostRemembered) {
      std::erase_if(_used, [&](const auto& entry) { return entry.second.Since + QuotaPeriod <= now; });
      if (_used.size() >= MostRemembered) return;
    }
    found = _used.emplace(key, Used{now, 0}).first;
  }
  Used& used = found->second;
  if (used.Since + QuotaPeriod <= now) used = {now, 0};
  if (used.Amount + amount > _perHour) {
    throw Refusal(ErrorCode::LimitReached, "too many " + _what + " from this address this hour");
  }
  used.Amount += amount;
}

}  // namespace backend
