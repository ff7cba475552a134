// Counts what one user name or one address did lately, so that guessing passphrases, making accounts and filling
// them in bulk slow to a crawl while a player who mistypes now and then notices nothing. Kept in memory: a restart
// forgets it. An empty address (the game's own backend) is never limited. Safe to call from any thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/protocol/recent_table.h"

namespace backend {

// Beyond this many names and addresses, the one left alone longest is forgotten: each takes a hundred bytes or
// so.
inline constexpr std::size_t MostRemembered = 100'000;

// Wrong passphrases: a few are free, then each one makes the next sign-in wait twice as long as before, up to a
// cap. A right passphrase clears the user's count. Beyond the free ones a user or an address has only one try
// under way at a time, so that a burst of tries at once gains nothing over one after another.
class PassphraseBackoff {
 public:
  // Names and addresses beyond `remembered` forget the one left alone longest.
  explicit PassphraseBackoff(std::size_t remembered = MostRemembered) : _failures(remembered) {}

  // One try at a known user's passphrase. It counts as neither wrong nor right unless it is said to be.
  class Attempt {
   public:
    Attempt(PassphraseBackoff& backoff, std::string user, std::string address, std::chrono::sys_seconds now);
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt();

    void Failed();
    void Succeeded();

   private:
    PassphraseBackoff& _backoff;
    const std::string _user;
    const std::string _address;  // empty when not counted
    const std::chrono::sys_seconds _now;
    bool _ended = false;
  };

  // Throws a Refusal with ErrorCode::TooManyAttempts while the user, or the address, has to wait.
  Attempt Begin(std::string_view user, std::string_view address, std::chrono::sys_seconds now);

 private:
  struct Failures {
    int Count = 0;
    int UnderWay = 0;
    std::chrono::sys_seconds Last;
    std::chrono::sys_seconds WaitUntil;
  };

  bool Waits(const std::string& key, int freeFailures, std::chrono::sys_seconds now) const;
  void Start(const std::string& key);
  void End(const std::string& key, int freeFailures, bool failed, std::chrono::sys_seconds now);

  std::mutex _mutex;
  RecentTable<Failures> _failures;
};

// So much of something per address an hour, such as new accounts or bytes of saved games.
class AddressQuota {
 public:
  // Addresses beyond `remembered` forget the one left alone longest.
  AddressQuota(std::int64_t perHour, std::string what, std::size_t remembered = MostRemembered)
      : _perHour(perHour), _what(std::move(what)), _used(remembered) {}

  // Throws a Refusal with ErrorCode::LimitReached, and takes nothing, when `amount` is more than the address has
  // left this hour.
  void Take(std::string_view address, std::int64_t amount, std::chrono::sys_seconds now);

 private:
  struct Used {
    std::chrono::sys_seconds Since;
    std::int64_t Amount = 0;
  };

  const std::int64_t _perHour;
  const std::string _what;
  std::mutex _mutex;
  RecentTable<Used> _used;
};

}  // namespace backend
