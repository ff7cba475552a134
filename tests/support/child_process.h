// Another program, with a pipe to its standard input and one from its output. It is killed with this object.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tests {

// A program of this build, by its full path.
std::string BuiltProgram(std::string_view name);

// The command line of `program` on the data folder `data`, kept from the user's own settings (they are looked for in
// `configuration`), display and sound.
std::vector<std::string> ProgramLine(const std::filesystem::path& configuration, const std::filesystem::path& data,
                                     const std::string& program, const std::vector<std::string>& flags = {},
                                     const std::vector<std::string>& environment = {});

class ChildProcess {
 public:
  enum class Hear { Output, Errors };

  explicit ChildProcess(std::vector<std::string> commandLine, Hear hear = Hear::Output);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Id() const { return _process; }
  void Write(std::string_view text) const;
  // Nothing once the program has ended.
  std::optional<std::string> ReadLine() const;
  // The first further line that contains `text`; throws when the program ends instead.
  std::string AwaitLine(std::string_view text) const;

  // Sends the signal (0 for none) and waits. Gives the exit code, or -1 when a signal ended it.
  int Stop(int signal);

 private:
  pid_t _process = 0;
  int _input = -1;
  int _output = -1;
};

}  // namespace tests
