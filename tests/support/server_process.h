// The real starhand-server as a child process on a free loopback port. It is killed with this object.
#pragma once

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/child_process.h"
#include "support/process_status.h"

namespace tests {

class ServerProcess : public ChildProcess {
 public:
  // Returns once it listens; throws std::runtime_error when it exits instead.
  explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags = {"--port", "0"})
      : ServerProcess(dataFolder, std::move(flags), 0) {}

  // Also bounds the server's memory, so that a fault that makes it grow fails the test and not the machine: its
  // address space, or under the sanitizers, whose shadow takes terabytes of that, what it holds resident. Then
  // what it holds is what it uses.
  ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags, std::size_t memoryMiB)
      : ChildProcess(CommandLine(dataFolder, std::move(flags), memoryMiB)), _url(AwaitLine("http://")) {
    _url.erase(0, _url.find("http://"));
#ifndef __SANITIZE_ADDRESS__
    const rlimit space{.rlim_cur = memoryMiB << 20, .rlim_max = memoryMiB << 20};
    if (memoryMiB > 0 && prlimit(Id(), RLIMIT_AS, &space, nullptr) != 0)
      throw std::runtime_error("cannot cap the server's memory");
#endif
  }

  const std::string& Url() const { return _url; }
  std::string Port() const { return _url.substr(_url.rfind(':') + 1); }
  // What it holds resident now, and the most it has held.
  double ResidentMiB() const { return StatusMiB(Id(), "VmRSS:"); }
  double PeakMiB() const { return StatusMiB(Id(), "VmHWM:"); }

 private:
  static std::vector<std::string> CommandLine(const std::filesystem::path& dataFolder, std::vector<std::string> flags,
                                              [[maybe_unused]] std::size_t memoryMiB) {
    flags.insert(flags.begin(), {BuiltProgram("starhand-server"), "--data", dataFolder});
#ifdef __SANITIZE_ADDRESS__
    if (memoryMiB > 0) {
      const char* options = std::getenv("ASAN_OPTIONS");
      // Without the quarantine, which keeps what was freed resident for a while, to catch its later use.
      const std::string bound = "quarantine_size_mb=0:hard_rss_limit_mb=" + std::to_string(memoryMiB);
      flags.insert(flags.begin(), {"env", "ASAN_OPTIONS=" + (options ? std::string(options) + ":" : "") + bound});
    }
#endif
    return flags;
  }

  std::string _url;
};

}  // namespace tests
