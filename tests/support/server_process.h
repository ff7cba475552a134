// The real starhand-server as a child process on a free loopback port. It is killed with this object.
#pragma once

#include <filesystem>

#include "support/child_process.h"

namespace tests {

class ServerProcess : public ChildProcess {
 public:
  // Returns once it listens; throws std::runtime_error when it exits instead.
  explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags = {"--port", "0"})
      : ChildProcess(CommandLine(dataFolder, std::move(flags))), _url(AwaitLine("http://")) {
    _url.erase(0, _url.find("http://"));
  }

  const std::string& Url() const { return _url; }
  std::string Port() const { return _url.substr(_url.rfind(':') + 1); }

 private:
  static std::vector<std::string> CommandLine(const std::filesystem::path& dataFolder, std::vector<std::string> flags) {
    flags.insert(flags.begin(), {BuiltProgram("starhand-server"), "--data", dataFolder});
    return flags;
  }

  std::string _url;
};

}  // namespace tests
