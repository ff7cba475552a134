/*
 * Lends out idle connections before opening new ones, and blocks a reader once `_most` are open
 * and none is idle.
 */
#include "backend/storage/reading_connections.h"

namespace backend {

std::unique_ptr<Database> ReadingConnections::Take() {
  std::unique_lock lock(_mutex);
  _freed.wait(lock, [this] { return !_idle.empty() || _open < _most; });
  if (!_idle.empty()) {
    auto connection = std::move(_idle.back());
    _idle.pop_back();
    return connection;
  }
  // The place is counted before the lock is released, so threads opening at the same time cannot
  // exceed `_most`; a failed open returns it and wakes a waiter.
  ++_open;
  lock.unlock();
  try {
    return std::make_unique<Database>(_file, Database::Opening::ReadOnly);
  } catch (...) {
    lock.lock();
    --_open;
    _freed.notify_one();
    throw;
  }
}

void ReadingConnections::GiveBack(std::unique_ptr<Database> connection) {
  {
    const std::scoped_lock lock(_mutex);
    _idle.push_back(std::move(connection));
  }
  _freed.notify_one();
}

}  // namespace backend
