/*
 * Starts the server that lies beside the running test program and takes its address from what it
 * prints. The constructor blocks until the first line or the end of that output, so a server that
 * exits early is noticed without a timeout. A _process of zero means there is no child, and makes
 * Stop do nothing.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace tests {
namespace {

std::string ReadLine(int descriptor) {
  std::string line;
  for (char next = 0; read(descriptor, &next, 1) == 1 && next != '\n';) line += next;
  return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("starhand-server");
  flags.insert(flags.begin(), {program, "--data", dataFolder});
  std::vector<char*> arguments;
  for (std::string& flag : flags) arguments.push_back(flag.data());
  arguments.push_back(nullptr);

  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server's output");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  if (posix_spawn(&_process, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) _process = 0;
  posix_spawn_file_actions_destroy(&actions);
  // If this end stayed open here, the read below would never meet the end of the output of a
  // server that exits without a word.
  close(output[1]);
  const std::string greeting = ReadLine(output[0]);
  close(output[0]);

  const auto address = greeting.find("http://");
  if (address == std::string::npos) {
    // The destructor does not run when the constructor throws.
    Stop(SIGKILL);
    throw std::runtime_error(program.string() + " did not start");
  }
  _url = greeting.substr(address);
}

ServerProcess::~ServerProcess() { Stop(SIGKILL); }

int ServerProcess::Stop(int signal) {
  // kill with a process of 0 would signal the tests' own process group.
  if (_process == 0) return -1;
  kill(_process, signal);
  int status = 0;
  waitpid(_process, &status, 0);
  _process = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tests
