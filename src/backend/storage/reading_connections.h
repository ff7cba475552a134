// Connections that only read, so that an operation which only reads runs beside the one connection that writes
// instead of waiting for its turn: in WAL mode a read sees the database as the last commit before it began left
// it, and the writer goes on meanwhile. Thread-safe. Connections are opened as reads need them, up to a number
// at once; a further read waits for one to come free. Open the file for writing first, which sets WAL mode.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/storage/database.h"

namespace backend {

class ReadingConnections {
 public:
  ReadingConnections(std::filesystem::path file, std::size_t most) : _file(std::move(file)), _most(most) {}

  // Runs `work(database)` in one read transaction on a connection that no other thread uses meanwhile. Throws
  // what `work` throws, and std::runtime_error when no connection can be opened or the read fails.
  template <class Work>
  void Read(Work work) {
    const Lease lease(*this);
    lease.Connection->Transact([&] { work(*lease.Connection); });
  }

 private:
  struct Lease {
    explicit Lease(ReadingConnections& owner) : Owner(owner), Connection(owner.Take()) {}
    ~Lease() { Owner.GiveBack(std::move(Connection)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    ReadingConnections& Owner;
    std::unique_ptr<Database> Connection;
  };

  std::unique_ptr<Database> Take();
  void GiveBack(std::unique_ptr<Database> connection);

  const std::filesystem::path _file;
  const std::size_t _most;
  std::mutex _mutex;
  std::condition_variable _freed;
  std::vector<std::unique_ptr<Database>> _idle;
  std::size_t _open = 0;
};

}  // namespace backend
