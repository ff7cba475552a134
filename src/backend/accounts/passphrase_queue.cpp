#include "backend/accounts/passphrase_queue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <future>

#include "backend/accounts/secrets.h"
#include "backend/protocol/refusal.h"

namespace backend {
namespace {

constexpr int HasherNiceness = 10;

Refusal Busy() { return {ErrorCode::Busy, "too many sign-ins at once; try again shortly"}; }

}  // namespace

PassphraseQueue::PassphraseQueue(std::size_t hashers, std::size_t waiting) : _waiting(waiting) {
  for (std::size_t i = 0; i < hashers; ++i) _hashers.emplace_back([this] { Serve(); });
}

PassphraseQueue::~PassphraseQueue() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _arrived.notify_all();
  _hashers.clear();
}

void PassphraseQueue::CheckRoom() {
  const std::scoped_lock lock(_mutex);
  if (_queue.size() >= _waiting) throw Busy();
}

std::string PassphraseQueue::Hash(std::string_view passphrase) {
  std::string hash;
  RunInTurn([&] { hash = HashPassphrase(passphrase); });
  return hash;
}

bool PassphraseQueue::Matches(const std::string& hash, std::string_view passphrase) {
  bool matches = false;
  RunInTurn([&] { matches = MatchesPassphrase(hash, passphrase); });
  return matches;
}

void PassphraseQueue::RunInTurn(const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  {
    const std::scoped_lock lock(_mutex);
    if (_queue.size() >= _waiting) throw Busy();
    _queue.emplace_back([&task] { task(); });
  }
  _arrived.notify_one();
  done.get();  // rethrows what the work threw
}

void PassphraseQueue::Serve() {
  // Below the threads that answer requests, so that a crowd of sign-ins leaves them their cores.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), HasherNiceness);
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(_mutex);
      _arrived.wait(lock, [this] { return _stopping || !_queue.empty(); });
      if (_queue.empty()) return;
      work = std::move(_queue.front());
      _queue.pop_front();
    }
    work();
  }
}

}  // namespace backend
