// The real program in a real window: how soon it shows, and what it costs in the background. Needs a display.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "support/files.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A program beside this one, from its start until it has said that its first frame is shown.
class ShownProgram {
 public:
  explicit ShownProgram(std::vector<std::string> words) {
    words[0] = engine::ProgramFolder() / words[0];
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    if (pipe2(_log, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, _log[1], STDERR_FILENO);
    const auto start = Clock::now();
    posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(_log[1]);

    std::string log;
    for (char next = 0; !log.ends_with("first frame shown"); log += next) {
      if (read(_log[0], &next, 1) != 1) throw std::runtime_error(words[0] + " did not start: " + log);
    }
    Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  ~ShownProgram() {
    kill(_process, SIGTERM);
    waitpid(_process, nullptr, 0);
    close(_log[0]);
  }

  double CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(_process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

  double Milliseconds = 0;

 private:
  pid_t _process = 0;
  int _log[2] = {};
};

std::vector<std::string> ReturningPlayer(const tests::ScratchFolder& folder) {
  folder.Write("saveGame.gd", tests::ReadFile(tests::Fixture("saves/version-17.gd")));
  folder.Write("preferences.json", R"({"GDPRConsent": 1})");
  return {"starhand", "--data", folder.Path()};
}

void Focus(const std::string& title) {
  if (std::system(("xdotool search --sync --name '^" + title + "$' windowfocus").c_str()) != 0) {
    throw std::runtime_error("xdotool cannot focus " + title);
  }
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void FirstFrame(benchmark::State& state) {
  const tests::ScratchFolder folder;
  std::vector<double> bare, game;
  for (auto _ : state) {
    bare.push_back(ShownProgram({"bare-window"}).Milliseconds);
    game.push_back(ShownProgram(ReturningPlayer(folder)).Milliseconds);
  }
  state.counters["bare_ms"] = Median(bare);
  state.counters["game_ms"] = Median(game);
  state.counters["ratio"] = Median(game) / Median(bare);
  state.SetLabel("budget: a ratio of 1.75");
}
BENCHMARK(FirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);

void InTheBackground(benchmark::State& state) {
  constexpr auto Watched = 5s;
  const tests::ScratchFolder folder;
  const ShownProgram game(ReturningPlayer(folder));
  Focus("Starhand");
  std::this_thread::sleep_for(5s);
  const ShownProgram other({"bare-window"});
  Focus("Bare window");
  std::this_thread::sleep_for(1s);

  const double before = game.CpuSeconds();
  for (auto _ : state) std::this_thread::sleep_for(Watched);
  state.counters["percent_of_a_core"] = 100 * (game.CpuSeconds() - before) / Watched.count();
  state.SetLabel("budget: 1%");
}
BENCHMARK(InTheBackground)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
