#include "backend/accounts/passphrase_queue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <future>
#include <optional>
#include <stdexcept>

#include "backend/accounts/hashing_processes.h"
#include "backend/accounts/secrets.h"

namespace backend {
namespace {

constexpr int HasherNiceness = 10;

}  // namespace

PassphraseQueue::PassphraseQueue(std::size_t hashers, std::size_t waiting, HashingProcesses* processes)
    : _waiting(waiting), _processes(processes) {
  if (processes && processes->Count() < hashers) throw std::logic_error("a hashing process for each hasher");
  for (std::size_t i = 0; i < hashers; ++i) _hashers.emplace_back([this, i] { Serve(i); });
}

PassphraseQueue::~PassphraseQueue() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _arrived.notify_all();
  _hashers.clear();
}

Refusal PassphraseQueue::Busy() { return {ErrorCode::Busy, "too many sign-ins at once; try again shortly"}; }

void PassphraseQueue::CheckRoom() const {
  if (IsFull()) throw Busy();
}

std::string PassphraseQueue::Hash(std::string_view passphrase) {
  std::string hash;
  RunInTurn([&](std::size_t hasher) {
    auto done = _processes ? _processes->Hash(hasher, passphrase) : std::nullopt;
    hash = done ? std::move(*done) : HashPassphrase(passphrase);
  });
  return hash;
}

bool PassphraseQueue::Matches(const std::string& hash, std::string_view passphrase) {
  bool matches = false;
  RunInTurn([&](std::size_t hasher) {
    const auto done = _processes ? _processes->Matches(hasher, hash, passphrase) : std::nullopt;
    matches = done ? *done : MatchesPassphrase(hash, passphrase);
  });
  return matches;
}

void PassphraseQueue::RunInTurn(const std::function<void(std::size_t)>& work) {
  std::packaged_task<void(std::size_t)> task(work);
  std::future<void> done = task.get_future();
  {
    const std::scoped_lock lock(_mutex);
    if (_queue.size() >= _waiting) throw Busy();
    _queue.emplace_back([&task](std::size_t hasher) { task(hasher); });
    _queued = _queue.size();
  }
  _arrived.notify_one();
  done.get();  // rethrows what the work threw
}

void PassphraseQueue::Serve(std::size_t hasher) {
  // Below the threads that answer requests, so that a crowd of sign-ins leaves them their cores.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), HasherNiceness);
  for (;;) {
    std::function<void(std::size_t)> work;
    {
      std::unique_lock lock(_mutex);
      _arrived.wait(lock, [this] { return _stopping || !_queue.empty(); });
      if (_queue.empty()) return;
      work = std::move(_queue.front());
      _queue.pop_front();
      _queued = _queue.size();
    }
    work(hasher);
  }
}

}  // namespace backend
