/*
 * Runs another program with its standard input and one of its output streams joined to pipes, so
 * that a test can talk to it line by line. The constructor keeps the parent's end of each pipe:
 * Write feeds one, and ReadLine, on which AwaitLine is built, drains the other. Stop takes the
 * child's id away as it waits, so the destructor may call it again after a test has.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/base/assets.h"

namespace tests {

std::string BuiltProgram(std::string_view name) { return engine::ProgramFolder() / name; }

std::vector<std::string> ProgramLine(const std::filesystem::path& configuration, const std::filesystem::path& data,
                                     const std::string& program, const std::vector<std::string>& flags,
                                     const std::vector<std::string>& environment) {
  // env applies its assignments from left to right, so an entry of `environment` that repeats one
  // of these names wins.
  std::vector<std::string> words = {"env",
                                    "-u",
                                    "DISPLAY",
                                    "-u",
                                    "WAYLAND_DISPLAY",
                                    "SDL_AUDIODRIVER=none",
                                    "XDG_CONFIG_HOME=" + configuration.string()};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), {program, "--data", data});
  words.insert(words.end(), flags.begin(), flags.end());
  return words;
}

ChildProcess::ChildProcess(std::vector<std::string> commandLine, Hear hear) {
  std::vector<char*> arguments;
  // These pointers reach into the strings of `commandLine`, which must stay unchanged until the
  // spawn.
  for (std::string& word : commandLine) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int input[2], output[2];
  // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
  // input open and never see it end. The copies made by dup2 lack the flag and survive.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for a child");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], hear == Hear::Output ? STDOUT_FILENO : STDERR_FILENO);
  // Zero marks that there is no child. Stop must not pass it to kill, which would signal the whole
  // process group.
  if (posix_spawnp(&_process, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) _process = 0;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held the child's end of the output, ReadLine would never meet the end of the
  // file.
  close(input[0]);
  close(output[1]);
  _input = input[1];
  _output = output[0];
}

ChildProcess::~ChildProcess() {
  Stop(SIGKILL);
  close(_input);
  close(_output);
}

void ChildProcess::Write(std::string_view text) const {
  if (write(_input, text.data(), text.size()) != std::ssize(text))
    throw std::runtime_error("the child does not listen");
}

std::optional<std::string> ChildProcess::ReadLine() const {
  std::string line;
  // Reading byte by byte takes nothing beyond the newline, so no buffer has to be kept between
  // calls. Text that ends without a newline is dropped.
  for (char next = 0; read(_output, &next, 1) == 1; line += next) {
    if (next == '\n') return line;
  }
  return std::nullopt;
}

std::string ChildProcess::AwaitLine(std::string_view text) const {
  std::string heard;
  while (const auto line = ReadLine()) {
    if (line->find(text) != std::string::npos) return *line;
    heard += "\n" + *line;
  }
  throw std::runtime_error("the child ended without saying " + std::string(text) + heard);
}

int ChildProcess::Stop(int signal) {
  if (_process == 0) return -1;
  kill(_process, signal);
  int status = 0;
  waitpid(std::exchange(_process, 0), &status, 0);
  // A child that calls exit(3) gives 3; one ended by SIGKILL gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tests
