// Hashes passphrases on threads of its own, a few at a time, so that a crowd of sign-ins takes neither all the
// memory and cores nor the threads that answer every other request. A sign-in that finds the queue full is
// refused at once with Busy rather than left waiting. Each address has its fair share: the hashers take the
// addresses in turn, and a full queue makes room for an address that has fewer sign-ins waiting than another
// by turning away the other's latest. A server gives it processes to hash in, one for each hasher. Safe to call
// from any thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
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

  // Whether a sign-in from `address` (empty inside the game) would be turned away as Busy now, so that one bound
  // to be turned away costs nothing more. Hash and Matches ask again.
  bool TurnsAway(std::string_view address) const;
  // What a sign-in that finds the queue full is told.
  static Refusal Busy();
  // Both throw a Refusal with ErrorCode::Busy when the queue has no room for the address, or when a sign-in from
  // an address with fewer waiting takes its place.
  std::string Hash(std::string_view passphrase, std::string_view address);
  bool Matches(const std::string& hash, std::string_view passphrase, std::string_view address);

 private:
  struct Turn {
    std::string Address;      // its network
    std::uint64_t Round = 0;  // taken in order of rounds, an address's turns each in a later round
    const std::function<void(std::size_t)>* Work = nullptr;
    std::promise<void> Done;
  };

  // Runs `work` on a hasher, given its number, and waits for it.
  void RunInTurn(std::string_view address, const std::function<void(std::size_t)>& work);
  // With the lock held: whether a turn of the network fits. In a full queue, `displaced` is the turn whose place it
  // takes: the latest of the network with the most waiting, when that is more than one beyond this one's.
  bool HasRoom(const std::string& network, Turn*& displaced) const;
  void Serve(std::size_t hasher);

  const std::size_t _waiting;
  HashingProcesses* const _processes;
  mutable std::mutex _mutex;
  std::condition_variable _arrived;
  std::vector<Turn*> _queue;  // in the order they came; each waits on its caller's stack
  std::uint64_t _round = 0;   // of the turn taken last
  bool _stopping = false;
  std::vector<std::jthread> _hashers;
};

}  // namespace backend
