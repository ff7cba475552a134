/*
 * Runs passphrase hashing on a fixed set of threads while each caller blocks until its own work is
 * done. A caller queues a pointer to a turn on its stack and waits on the turn's future; a hasher
 * removes the turn, runs it and settles the promise. The mutex guards the queue, the round and the
 * stop flag, and is released while hashing.
 */
#include "backend/accounts/passphrase_queue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "backend/accounts/hashing_processes.h"
#include "backend/accounts/secrets.h"
#include "backend/protocol/address_key.h"

namespace backend {
namespace {

// Linux keeps niceness per thread, and Serve sets it by thread id, so the request threads keep
// theirs.
constexpr int HasherNiceness = 10;

}  // namespace

PassphraseQueue::PassphraseQueue(std::size_t hashers, std::size_t waiting, HashingProcesses* processes)
    : _waiting(waiting), _processes(processes) {
  // Hasher i asks process i, so each hasher number needs a process behind it.
  if (processes && processes->Count() < hashers) throw std::logic_error("a hashing process for each hasher");
  for (std::size_t i = 0; i < hashers; ++i) _hashers.emplace_back([this, i] { Serve(i); });
}

PassphraseQueue::~PassphraseQueue() {
  {
    const std::scoped_lock lock(_mutex);
    // Set under the lock, so that a hasher about to sleep cannot miss both the flag and the
    // notification.
    _stopping = true;
  }
  _arrived.notify_all();
  // Joins the threads. They leave once the queue is empty, so turns already waiting are still
  // served.
  _hashers.clear();
}

Refusal PassphraseQueue::Busy() { return {ErrorCode::Busy, "too many sign-ins at once; try again shortly"}; }

bool PassphraseQueue::TurnsAway(std::string_view address) const {
  const std::string network = NetworkKey(address);
  const std::scoped_lock lock(_mutex);
  Turn* displaced = nullptr;
  return !HasRoom(network, displaced);
}

std::string PassphraseQueue::Hash(std::string_view passphrase, std::string_view address) {
  std::string hash;
  // The lambda may write to this frame, because RunInTurn does not return while the work can still
  // run.
  RunInTurn(address, [&](std::size_t hasher) {
    auto done = _processes ? _processes->Hash(hasher, passphrase) : std::nullopt;
    hash = done ? std::move(*done) : HashPassphrase(passphrase);
  });
  return hash;
}

bool PassphraseQueue::Matches(const std::string& hash, std::string_view passphrase, std::string_view address) {
  bool matches = false;
  RunInTurn(address, [&](std::size_t hasher) {
    const auto done = _processes ? _processes->Matches(hasher, hash, passphrase) : std::nullopt;
    matches = done ? *done : MatchesPassphrase(hash, passphrase);
  });
  return matches;
}

bool PassphraseQueue::HasRoom(const std::string& network, Turn*& displaced) const {
  displaced = nullptr;
  if (_queue.size() < _waiting) return true;
  const auto waitingOf = [this](const std::string& of) {
    return std::ranges::count_if(_queue, [&](const Turn* turn) { return turn->Address == of; });
  };
  std::ptrdiff_t most = 0;
  for (Turn* turn : _queue) {
    const std::ptrdiff_t waiting = waitingOf(turn->Address);
    // A turn counts itself, so the first one always takes the first branch and `displaced` is set
    // before its round is read. On equal rounds the later arrival is picked.
    if (waiting > most || (waiting == most && turn->Round >= displaced->Round)) {
      most = waiting;
      displaced = turn;
    }
  }
  // With four places, three held by A and one by B, a second turn of B displaces A's latest, as 1
  // + 1 < 3. At two each a third is refused, so networks cannot keep swapping places.
  if (waitingOf(network) + 1 < most) return true;
  displaced = nullptr;
  return false;
}

void PassphraseQueue::RunInTurn(std::string_view address, const std::function<void(std::size_t)>& work) {
  Turn turn{.Address = NetworkKey(address), .Work = &work};
  std::future<void> done = turn.Done.get_future();
  {
    const std::scoped_lock lock(_mutex);
    Turn* displaced = nullptr;
    if (!HasRoom(turn.Address, displaced)) throw Busy();
    if (displaced) {
      // Out of the queue before its promise is settled, since its caller may then return and
      // destroy the turn.
      std::erase(_queue, displaced);
      displaced->Done.set_exception(std::make_exception_ptr(Busy()));
    }
    // After the network's turns already waiting, and no earlier than the round being served.
    turn.Round = _round;
    for (const Turn* waiting : _queue) {
      if (waiting->Address == turn.Address) turn.Round = std::max(turn.Round, waiting->Round);
    }
    // With round 5 being served, a network with nothing waiting gets 6, while one waiting in
    // rounds 6 and 7 gets 8.
    ++turn.Round;
    _queue.push_back(&turn);
  }
  _arrived.notify_one();
  done.get();  // rethrows what the work threw, or Busy when it lost its place
}

void PassphraseQueue::Serve(std::size_t hasher) {
  // Below the threads that answer requests, so that a crowd of sign-ins leaves them their cores.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), HasherNiceness);
  for (;;) {
    Turn* turn = nullptr;
    {
      std::unique_lock lock(_mutex);
      _arrived.wait(lock, [this] { return _stopping || !_queue.empty(); });
      // An empty queue here means the wait ended because of stopping.
      if (_queue.empty()) return;
      // The earliest round, and in it the first to come.
      const auto next = std::ranges::min_element(_queue, {}, &Turn::Round);
      turn = *next;
      _queue.erase(next);
      _round = turn->Round;
    }
    // Once its promise is kept the turn is gone with its caller's stack.
    try {
      (*turn->Work)(hasher);
      turn->Done.set_value();
    } catch (...) {
      // Hands the exception to the waiting caller; escaping from the thread, it would end the
      // whole process.
      turn->Done.set_exception(std::current_exception());
    }
  }
}

}  // namespace backend
