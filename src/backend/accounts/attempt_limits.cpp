/*
 * Makes repeated wrong passphrases wait and limits what an address may use up in an hour. Each try
 * is an Attempt: its constructor refuses it or counts it as under way for user and address, and
 * Failed, Succeeded or else the destructor ends it. The Attempt methods hold the backoff's mutex,
 * which Waits, Start and End rely on without locking themselves.
 */
#include "backend/accounts/attempt_limits.h"

#include <algorithm>
#include <utility>

#include "backend/protocol/address_key.h"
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

// Users and addresses share one table; the prefixes keep a user named like an address from sharing
// its entry.
std::string UserKey(std::string_view user) { return "user " + std::string(user); }
std::string AddressKey(std::string_view address) { return "address " + NetworkKey(address); }

}  // namespace

PassphraseBackoff::Attempt PassphraseBackoff::Begin(std::string_view user, std::string_view address,
                                                    std::chrono::sys_seconds now) {
  return Attempt(*this, UserKey(user), address.empty() ? std::string() : AddressKey(address), now);
}

PassphraseBackoff::Attempt::Attempt(PassphraseBackoff& backoff, std::string user, std::string address,
                                    std::chrono::sys_seconds now)
    : _backoff(backoff), _user(std::move(user)), _address(std::move(address)), _now(now) {
  const std::scoped_lock lock(_backoff._mutex);
  if (_backoff.Waits(_user, FreeFailuresOfUser, now) ||
      (!_address.empty() && _backoff.Waits(_address, FreeFailuresOfAddress, now))) {
    throw Refusal(ErrorCode::TooManyAttempts, "too many wrong passphrases; wait a while before trying again");
  }
  // Counted only after both checks passed: the destructor does not run for a constructor that
  // threw, so nothing would take the count back.
  _backoff.Start(_user);
  if (!_address.empty()) _backoff.Start(_address);
}

// A try dropped without a verdict, say by an exception, is released without counting as a failure.
PassphraseBackoff::Attempt::~Attempt() {
  if (_ended) return;
  const std::scoped_lock lock(_backoff._mutex);
  _backoff.End(_user, FreeFailuresOfUser, false, _now);
  if (!_address.empty()) _backoff.End(_address, FreeFailuresOfAddress, false, _now);
}

void PassphraseBackoff::Attempt::Failed() {
  const std::scoped_lock lock(_backoff._mutex);
  _ended = true;
  _backoff.End(_user, FreeFailuresOfUser, true, _now);
  if (!_address.empty()) _backoff.End(_address, FreeFailuresOfAddress, true, _now);
}

void PassphraseBackoff::Attempt::Succeeded() {
  const std::scoped_lock lock(_backoff._mutex);
  _ended = true;
  _backoff.End(_user, FreeFailuresOfUser, false, _now);
  // Only the user's count is cleared. The address keeps its own, since its failures may concern
  // other users.
  if (Failures* failures = _backoff._failures.Find(_user)) failures->Count = 0;
  if (!_address.empty()) _backoff.End(_address, FreeFailuresOfAddress, false, _now);
}

// Tries under way count as failures to come, so that beyond the free ones only one is under way at a time.
bool PassphraseBackoff::Waits(const std::string& key, int freeFailures, std::chrono::sys_seconds now) const {
  const Failures* found = _failures.Find(key);
  if (!found) return false;
  const Failures& failures = *found;
  const int count = failures.Last + Memory <= now ? 0 : failures.Count;
  // With 3 failures and 2 tries under way, a user reaches the 5 free ones and a further try is
  // refused. With 7 failures and none under way, one try may start once WaitUntil has passed.
  const bool oneTooMany = failures.UnderWay > 0 && count + failures.UnderWay >= freeFailures;
  return now < failures.WaitUntil || oneTooMany;
}

void PassphraseBackoff::Start(const std::string& key) { ++_failures.Touch(key).UnderWay; }

void PassphraseBackoff::End(const std::string& key, int freeFailures, bool failed, std::chrono::sys_seconds now) {
  Failures* found = _failures.Find(key);
  if (!found) return;
  Failures& failures = *found;
  failures.UnderWay = std::max(failures.UnderWay - 1, 0);
  if (!failed) return;
  // Forgotten failures must be dropped before the new one moves Last, or they would count again.
  if (failures.Last + Memory <= now) failures.Count = 0;
  failures.Last = now;
  const int beyondFree = ++failures.Count - freeFailures;
  if (beyondFree <= 0) return;
  const int doublings = std::min(beyondFree - 1, 10);
  // For a user the 6th failure costs 30 seconds, the 7th 60, the 10th 480, and from the 11th on
  // the 15 minutes apply. The cap on doublings keeps the shift small however high the count grows.
  failures.WaitUntil = now + std::min<std::chrono::seconds>(FirstWait * (1 << doublings), LongestWait);
}

void AddressQuota::Take(std::string_view address, std::int64_t amount, std::chrono::sys_seconds now) {
  if (address.empty()) return;
  const std::scoped_lock lock(_mutex);
  Used& used = _used.Touch(NetworkKey(address));
  // The hour is fixed, not sliding: it runs from the take that opened it, and the first take after
  // its end opens the next.
  if (used.Since + QuotaPeriod <= now) used = {now, 0};
  // A refused take uses up nothing: with 9 of 10 used, an amount of 2 is refused and 1 still fits.
  if (used.Amount + amount > _perHour) {
    throw Refusal(ErrorCode::LimitReached, "too many " + _what + " from this address this hour");
  }
  used.Amount += amount;
}

}  // namespace backend
