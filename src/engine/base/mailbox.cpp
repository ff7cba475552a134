/*
 * Matches answers from other threads to the questions asked on the main one. `Expect` puts a
 * number in flight, the ticket's `Settle` takes it out and files the answer under it, and
 * `Deliver` runs what has been filed. One mutex guards the shared state but is never held while an
 * answer runs.
 */
#include "engine/base/mailbox.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "engine/base/errors.h"
#include "engine/base/shutdown.h"

namespace engine {
namespace {

struct Answer {
  Lifetime Owner;
  std::function<void()> Run;
};

std::mutex mutex;
std::condition_variable settled;
std::uint64_t lastNumber = 0;
std::set<std::uint64_t> inFlight;
// Sorted by number, which gives the order of asking whatever the order of arrival.
std::map<std::uint64_t, Answer> arrived;

std::map<std::uint64_t, Answer> TakeArrived() {
  const std::lock_guard lock(mutex);
  // Emptied in one step, so that an answer may itself ask or post; what that files waits for the
  // next delivery.
  return std::exchange(arrived, {});
}

// With its number gone, a late `Send` files nothing. `lastNumber` runs on, so an old ticket cannot
// match a new question. The lock is released first because `TakeArrived` takes it too.
const OnShutdown dropAnswers([] {
  std::unique_lock lock(mutex);
  inFlight.clear();
  lock.unlock();
  TakeArrived();
});

}  // namespace

struct Reply::Ticket {
  std::uint64_t Number;
  Lifetime Owner;

  // A question dropped without an answer still leaves `inFlight`, or `WaitUntilIdle` would block
  // forever.
  ~Ticket() { Settle(nullptr); }

  void Settle(std::function<void()> answer) const {
    const std::lock_guard lock(mutex);
    // `erase` returns 1 only for the first call, so later ones file nothing.
    if (inFlight.erase(Number) && answer) arrived[Number] = {Owner, std::move(answer)};
    settled.notify_all();
  }
};

void Reply::Send(std::function<void()> answer) const { _ticket->Settle(std::move(answer)); }

Reply Mailbox::Expect(const Entity& owner) {
  const std::lock_guard lock(mutex);
  Reply reply;
  reply._ticket.reset(new Reply::Ticket{++lastNumber, owner.Life()});
  inFlight.insert(lastNumber);
  return reply;
}

void Mailbox::Deliver() {
  for (auto& [number, answer] : TakeArrived()) {
    // Checked just before each call, since an earlier answer may have destroyed this owner.
    if (answer.Owner.IsAlive()) Guarded(answer.Run);
  }
}

void Mailbox::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  settled.wait(lock, [] { return inFlight.empty(); });
}

}  // namespace engine
