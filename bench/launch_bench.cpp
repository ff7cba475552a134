// The real program in a real window: how soon it shows, how much memory it takes to get there, and what it costs in
// the background. Needs a display.
//
// The launch is measured as anyone can repeat it with public tools: under Xvfb (scripts/bench starts one) on the
// software renderer (LIBGL_ALWAYS_SOFTWARE=1), from the fork before the exec to the line "first frame shown", which
// the game and the bare window (bench/bare_window) both write to standard error right after their first buffer swap.
// The memory is the peak resident set of the first four seconds from the exec: VmHWM in /proc/PID/status then, which is
// what `timeout -s KILL 4 /usr/bin/time -f %M` reports. The bare window and a returning player's game take turns, and
// the medians count, so that a machine busy with something else weighs on both alike. Warm: the driver's shader cache
// and the game's data folder are those of the runs before. Cold: a fresh MESA_SHADER_CACHE_DIR for every run of
// either, and a fresh data folder for the game, as at a player's first launch ever.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "support/child_process.h"
#include "support/files.h"
#include "support/process_status.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto FirstSeconds = 4s;

// A program with a window, from its start until it has said that its first frame is shown.
class ShownProgram : public tests::ChildProcess {
 public:
  explicit ShownProgram(std::vector<std::string> commandLine, Clock::time_point start = Clock::now())
      : ChildProcess(std::move(commandLine), Hear::Errors), _start(start) {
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

  // The peak of the first four seconds. What it writes meanwhile waits in the pipe, which holds far more.
  double PeakMiB() const {
    std::this_thread::sleep_until(_start + FirstSeconds);
    return tests::StatusMiB(Id(), "VmHWM:");
  }

  double Milliseconds = 0;

 private:
  Clock::time_point _start;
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

struct Launches {
  std::vector<double> Milliseconds, PeakMiB;

  void Add(const ShownProgram& program) {
    Milliseconds.push_back(program.Milliseconds);
    PeakMiB.push_back(program.PeakMiB());
  }
};

void Report(benchmark::State& state, const Launches& bare, const Launches& game, std::string_view budget) {
  state.counters["bare_ms"] = Median(bare.Milliseconds);
  state.counters["game_ms"] = Median(game.Milliseconds);
  state.counters["ratio"] = Median(game.Milliseconds) / Median(bare.Milliseconds);
  state.counters["bare_peak_mib"] = Median(bare.PeakMiB);
  state.counters["game_peak_mib"] = Median(game.PeakMiB);
  state.SetLabel(std::string(budget));
}

void FirstFrame(benchmark::State& state) {
  const tests::ScratchFolder folder;
  const auto game = ReturningPlayer(folder);
  // The first of each fills the caches.
  ShownProgram({tests::BuiltProgram("bare-window")});
  ShownProgram{game};
  Launches bare, starhand;
  for (auto _ : state) {
    bare.Add(ShownProgram({tests::BuiltProgram("bare-window")}));
    starhand.Add(ShownProgram(game));
  }
  Report(state, bare, starhand, "budget: a ratio of 1.35, a peak of 105 MiB");
}
BENCHMARK(FirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);

void FirstFrameCold(benchmark::State& state) {
  Launches bare, starhand;
  for (auto _ : state) {
    const tests::ScratchFolder folder;
    const auto cache = [&](std::string_view program) {
      return "MESA_SHADER_CACHE_DIR=" + (folder.Path() / program).string();
    };
    bare.Add(ShownProgram({"env", cache("bare"), tests::BuiltProgram("bare-window")}));
    starhand.Add(
        ShownProgram({"env", cache("game"), tests::BuiltProgram("starhand"), "--data", folder.Path() / "data"}));
  }
  Report(state, bare, starhand, "budget: a ratio of 2, a peak of 105 MiB");
}
BENCHMARK(FirstFrameCold)->Iterations(9)->Unit(benchmark::kMillisecond);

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
