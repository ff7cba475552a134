// The real program in a real window: how soon it shows, and what it costs in the background. Needs a display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "support/child_process.h"
#include "support/files.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A program with a window, from its start until it has said that its first frame is shown.
class ShownProgram : public tests::ChildProcess {
 public:
  explicit ShownProgram(std::vector<std::string> commandLine, Clock::time_point start = Clock::now())
      : ChildProcess(std::move(commandLine), Hear::Errors) {
    AwaitLine("first frame shown");
    Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  double CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(Id(), &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

  double Milliseconds = 0;
};

std::vector<std::string> ReturningPlayer(const tests::ScratchFolder& folder) {
  folder.Write("saveGame.gd", tests::ReadFile(tests::Fixture("saves/version-17.gd")));
  folder.Write("preferences.json", R"({"GDPRConsent": 1})");
  return {tests::BuiltProgram("starhand"), "--data", folder.Path()};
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
    bare.push_back(ShownProgram({tests::BuiltProgram("bare-window")}).Milliseconds);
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
  const ShownProgram other({tests::BuiltProgram("bare-window")});
  Focus("Bare window");
  std::this_thread::sleep_for(1s);

  const double before = game.CpuSeconds();
  for (auto _ : state) std::this_thread::sleep_for(Watched);
  state.counters["percent_of_a_core"] = 100 * (game.CpuSeconds() - before) / Watched.count();
  state.SetLabel("budget: 1%");
}
BENCHMARK(InTheBackground)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
