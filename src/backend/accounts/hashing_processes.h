// Passphrase hashing in small processes of the server's own, forked while it has one thread. Each hash maps
// and unmaps 19 MiB; done in the server's address space, that interrupts every core running one of its
// request threads, and a crowd of sign-ins slowed every other answer. Here those mappings stay apart.
// Each process serves one caller at a time: give each hasher thread its own number.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class HashingProcesses {
 public:
  // Forks `count` processes. Call it before the process starts any thread.
  explicit HashingProcesses(std::size_t count);
  ~HashingProcesses();
  HashingProcesses(const HashingProcesses&) = delete;
  HashingProcesses& operator=(const HashingProcesses&) = delete;

  std::size_t Count() const { return _helpers.size(); }

  // Nothing when that process is gone or the text does not fit in a message; the caller hashes by itself.
  // Throw std::runtime_error when the process ran out of memory, as HashPassphrase does.
  std::optional<std::string> Hash(std::size_t helper, std::string_view passphrase);
  std::optional<bool> Matches(std::size_t helper, const std::string& hash, std::string_view passphrase);

 private:
  struct Helper {
    pid_t Process = -1;
    int Channel = -1;  // -1 once the process is gone
  };

  std::optional<std::string> Ask(std::size_t helper, const std::string& question);

  std::vector<Helper> _helpers;
};

}  // namespace backend
