// Threads for work that would stall a frame. A job reports back through a `Reply` (mailbox.h) and touches no entity.
// Threads are started only as jobs need them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  // A long job should give up once the token says so.
  using Job = std::function<void(std::stop_token)>;

  explicit WorkerPool(std::size_t maxThreads) : _maxThreads(maxThreads) {}
  ~WorkerPool() { Stop(); }

  // Main thread. Jobs start in the order they were given.
  void Run(Job job);
  // Drops the jobs that have not started and waits for the others. The pool can be used again afterwards.
  void Stop();

 private:
  void Work(std::stop_token stop);

  const std::size_t _maxThreads;
  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::deque<Job> _waiting;
  std::size_t _idle = 0;
  std::vector<std::jthread> _threads;
};

}  // namespace engine
