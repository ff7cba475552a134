// Hashes passphrases on threads of its own, a few at a time, so that a crowd of sign-ins takes neither all the
// memory and cores nor the threads that answer every other request. A sign-in that finds the queue full is
// refused at once with Busy rather than left waiting. A server gives it processes to hash in, one for each
// hasher. Safe to call from any thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend/protocol/refusal.h"

namespace backend {

class HashingProcesses;

class PassphraseQueue {
 public:
  // `hashers` run at once, and at most `waiting` more wait for them. With `processes`, which must have one for
  // each hasher and outlive the queue, the hashing is done there.
  PassphraseQueue(std::size_t hashers, std::size_t waiting, HashingProcesses* processes = nullptr);
  ~PassphraseQueue();

  // Throws a Refusal with ErrorCode::Busy when the queue is full, so that a sign-in bound to be turned away
  // costs nothing more. The two below check again.
  void CheckRoom() const;
  // Without a lock, for a server that turns sign-ins away before they reach a worker.
  bool IsFull() const { return _queued.load(std::memory_order_relaxed) >= _waiting; }
  // What a sign-in that finds the queue full is told.
  static Refusal Busy();
  // Both throw a Refusal with ErrorCode::Busy when the queue is full.
  std::string Hash(std::string_view passphrase);
  bool Matches(const std::string& hash, std::string_view passphrase);

 private:
  // Runs `work` on a hasher, given its number, and waits for it.
  void RunInTurn(const std::function<void(std::size_t)>& work);
  void Serve(std::size_t hasher);

  const std::size_t _waiting;
  HashingProcesses* const _processes;
  std::mutex _mutex;
  std::condition_variable _arrived;
  std::deque<std::function<void(std::size_t)>> _queue;
  std::atomic<std::size_t> _queued = 0;  // the queue's size
  bool _stopping = false;
  std::vector<std::jthread> _hashers;
};

}  // namespace backend
