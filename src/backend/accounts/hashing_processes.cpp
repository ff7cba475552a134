#include "backend/accounts/hashing_processes.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "backend/accounts/secrets.h"

namespace backend {
namespace {

// Below the threads that answer requests, so that a crowd of sign-ins leaves them their cores.
constexpr int ProcessNiceness = 10;
// A question is its kind, the passphrase's length in four bytes, the passphrase and, to match, the stored hash;
// an answer is its kind and the hash, or whether it matched. Passphrases are at most 128 characters.
constexpr std::size_t MessageBytes = 4096;
constexpr char HashQuestion = 'H';
constexpr char MatchQuestion = 'M';
constexpr char Answered = '=';
constexpr char OutOfMemory = '!';

std::string Answer(std::string_view question) {
  std::uint32_t length = 0;
  if (question.size() < 1 + sizeof length) return {};
  std::memcpy(&length, question.data() + 1, sizeof length);
  const std::string_view rest = question.substr(1 + sizeof length);
  if (length > rest.size()) return {};
  const std::string_view passphrase = rest.substr(0, length);
  try {
    if (question[0] == HashQuestion) return Answered + HashPassphrase(passphrase);
    if (question[0] == MatchQuestion)
      return std::string{Answered, MatchesPassphrase(std::string(rest.substr(length)), passphrase) ? '1' : '0'};
  } catch (const std::exception&) {
    return {OutOfMemory};
  }
  return {};
}

[[noreturn]] void Serve(int channel, pid_t parent) {
  // Gone with the server, even after kill -9. The stop signals stay blocked as the server left them, so that
  // a stop reaches the server, which then closes the channel.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(0);
  setpriority(PRIO_PROCESS, 0, ProcessNiceness);
  // Whoever reads the server's output sees its end when the server ends.
  if (const int nowhere = open("/dev/null", O_RDWR); nowhere >= 0) {
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, standard);
    close(nowhere);
  }
  std::array<char, MessageBytes> question{};
  while (true) {
    const ssize_t size = recv(channel, question.data(), question.size(), 0);
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0) _exit(0);
    const std::string answer = Answer({question.data(), static_cast<std::size_t>(size)});
    if (send(channel, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) _exit(0);
  }
}

std::string Question(char kind, std::string_view passphrase, std::string_view hash = {}) {
  const auto length = static_cast<std::uint32_t>(passphrase.size());
  std::string question(1, kind);
  question.append(reinterpret_cast<const char*>(&length), sizeof length);
  question.append(passphrase);
  question.append(hash);
  return question;
}

}  // namespace

HashingProcesses::HashingProcesses(std::size_t count) {
  const pid_t parent = getpid();
  for (std::size_t i = 0; i < count; ++i) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0)
      throw std::runtime_error("cannot make a channel to a passphrase hasher");
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a passphrase hasher");
    if (process == 0) {
      close(ends[0]);
      for (const Helper& earlier : _helpers) close(earlier.Channel);
      Serve(ends[1], parent);
    }
    close(ends[1]);
    _helpers.push_back({process, ends[0]});
  }
}

HashingProcesses::~HashingProcesses() {
  for (Helper& helper : _helpers) {
    if (helper.Channel >= 0) close(helper.Channel);
    // The process ends when it finds its channel closed, after the hash it may be on.
    while (waitpid(helper.Process, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

std::optional<std::string> HashingProcesses::Ask(std::size_t helper, const std::string& question) {
  Helper& to = _helpers.at(helper);
  if (to.Channel < 0 || question.size() > MessageBytes) return std::nullopt;
  std::array<char, MessageBytes> answer{};
  ssize_t size = -1;
  if (send(to.Channel, question.data(), question.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(question.size())) {
    do {
      size = recv(to.Channel, answer.data(), answer.size(), 0);
    } while (size < 0 && errno == EINTR);
  }
  if (size > 0 && answer[0] == OutOfMemory) throw std::runtime_error("out of memory while hashing a passphrase");
  if (size > 0 && answer[0] == Answered) return std::string(answer.data() + 1, size - 1);
  spdlog::error("[Backend] passphrase hasher {} is gone; hashing on the server's own threads", helper);
  close(to.Channel);
  to.Channel = -1;
  return std::nullopt;
}

std::optional<std::string> HashingProcesses::Hash(std::size_t helper, std::string_view passphrase) {
  return Ask(helper, Question(HashQuestion, passphrase));
}

std::optional<bool> HashingProcesses::Matches(std::size_t helper, const std::string& hash,
                                              std::string_view passphrase) {
  const auto answer = Ask(helper, Question(MatchQuestion, passphrase, hash));
  if (!answer) return std::nullopt;
  return *answer == "1";
}

}  // namespace backend
