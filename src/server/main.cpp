// starhand-server: the game's backend for many players. See docs/server.md.
#include <fmt/format.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <future>
#include <sstream>

#include "backend/accounts/hashing_processes.h"
#include "backend/service.h"
#include "server/http_front.h"

namespace {

// A block of more than this, such as a saved game's body, has pages of its own, which go back to the system when
// it is freed. Left to itself the allocator raises this bound to the largest block freed, and then keeps what a
// crowd of large bodies took for as long as the server runs.
constexpr int OwnPagesFrom = 128 * 1024;
// Free space at the top of a heap is kept up to this and given back beyond it. Fixing the bound above also fixes
// this one at 128 KiB, which a request's own short-lived blocks pass: the heaps were then given back and taken
// again on nearly every request, and each page taken again was a fault. What a worker's request takes stays well
// within this, and the blocks of large bodies are not on the heaps at all.
constexpr int KeepFreeUpTo = 1024 * 1024;
// The threads share the allocator's arenas, four workers to one. Each takes 64 MiB of address space, and one for
// each of the workers would take 4 GiB, beyond what many hosts allow a process, for the sake of a lock that is
// seldom contended: the workers take turns at the database.
constexpr int Arenas = 16;

struct Flags {
  std::string Data;
  std::string Host = "127.0.0.1";
  int Port = 8470;
  std::string RemoteSettings;
  std::int64_t ClockOffset = 0;
};

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Threads inherit the mask, so after this a signal reaches only sigwait.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

bool ServeUntilSignalled(backend::HttpFront& front, const sigset_t& signals) {
  auto serving = std::async(std::launch::async, [&] {
    const bool stoppedOnRequest = front.Serve();
    kill(getpid(), SIGTERM);  // ends the wait below when serving failed by itself
    return stoppedOnRequest;
  });
  int received = 0;
  sigwait(&signals, &received);
  // The signal may have come before serving began.
  while (!front.Stop() && serving.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
  }
  return serving.get();
}

// Each open connection holds a descriptor, and so does each file being sent; a host's default may be too few.
void AllowEveryDescriptor() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

bool Run(const Flags& flags) {
  mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
  mallopt(M_TRIM_THRESHOLD, KeepFreeUpTo);
  mallopt(M_ARENA_MAX, Arenas);
  const sigset_t signals = BlockStopSignals();
  AllowEveryDescriptor();
  // Forked first, while the server has one thread.
  backend::HashingProcesses hashing(backend::Service::PassphraseHashers);
  const auto clock = [offset = std::chrono::seconds(flags.ClockOffset)] {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + offset;
  };
  backend::Service service({flags.Data, std::filesystem::path(flags.Data) / "xpromo", clock, &hashing});
  if (!flags.RemoteSettings.empty()) service.ReplaceRemoteSettings(ReadFile(flags.RemoteSettings));

  backend::HttpFront front(service, flags.Data);
  fmt::print("listening on http://{}:{}\n", flags.Host, front.Bind(flags.Host, flags.Port));
  std::fflush(stdout);
  return ServeUntilSignalled(front, signals);
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  CLI::App app("Serves Starhand's accounts, arcade boards, saved games, remote settings and promotion files.");
  app.add_option("--data", flags.Data, "Folder of the database and of xpromo/")->required();
  app.add_option("--port", flags.Port, "Port to listen on; 0 takes a free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--host", flags.Host, "Address to listen on")->capture_default_str();
  app.add_option("--remote-settings", flags.RemoteSettings, "JSON file that replaces the stored remote settings")
      ->check(CLI::ExistingFile);
  app.add_option("--clock-offset", flags.ClockOffset, "Seconds added to the clock, to try out another day");
  CLI11_PARSE(app, argc, argv);

  try {
    return Run(flags) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "starhand-server: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
