// The real starhand-server as a child process on a free loopback port. It is killed with this object.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

class ServerProcess {
 public:
  // Returns once it listens; throws std::runtime_error when it exits instead.
  explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags = {"--port", "0"});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& Url() const { return _url; }
  std::string Port() const { return _url.substr(_url.rfind(':') + 1); }
  // Sends the signal and waits. Gives the exit code, or -1 when the signal ended it.
  int Stop(int signal);

 private:
  pid_t _process = 0;
  std::string _url;
};

}  // namespace tests
