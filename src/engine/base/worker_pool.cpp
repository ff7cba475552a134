/*
 * Queues jobs and runs them on threads that sleep between jobs; the mutex guards the queue and the
 * idle count.
 */
#include "engine/base/worker_pool.h"

#include "engine/base/errors.h"

namespace engine {

void WorkerPool::Run(Job job) {
  const std::lock_guard lock(_mutex);
  _waiting.push_back(std::move(job));
  // An idle thread may have been notified but not yet have taken its job, so the whole queue is
  // compared: two waiting jobs and one idle thread start another.
  if (_waiting.size() > _idle && _threads.size() < _maxThreads) {
    _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  }
  _wake.notify_one();
}

void WorkerPool::Stop() {
  for (std::jthread& thread : _threads) thread.request_stop();
  // Joins the threads. The mutex must not be held here, as a worker needs it to wake and return.
  _threads.clear();
  _waiting.clear();
}

void WorkerPool::Work(std::stop_token stop) {
  while (true) {
    std::unique_lock lock(_mutex);
    ++_idle;
    _wake.wait(lock, stop, [this] { return !_waiting.empty(); });
    --_idle;
    // Asked before taking a job, so a stopped worker leaves the queue as it is.
    if (stop.stop_requested()) return;
    const Job job = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    Guarded([&] { job(stop); });
  }
}

}  // namespace engine
