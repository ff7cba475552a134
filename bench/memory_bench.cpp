// What the game keeps in memory: its peak over fifty story missions in a row, each drawn, and whether it grows from
// one mission to the next. The bare window is the yardstick: what SDL and the graphics driver take by themselves.
#include <benchmark/benchmark.h>

#include "support/child_process.h"
#include "support/files.h"
#include "support/process_status.h"

namespace {

using tests::StatusMiB;

constexpr int Missions = 50;
// Caches, the atlas and the pools of shots fill up during the first missions; growth counts from here on.
constexpr int SettledAfter = 10;

// The chapters' missions in story order, from chapter 1 on.
int MissionId(int index) { return (1 + index / 10) * 100 + 1 + index % 10; }

void Command(const tests::ChildProcess& game, const std::string& line) {
  game.Write(line + "\n");
  const auto answer = game.ReadLine();
  if (!answer || answer->find(R"("ok":true)") == std::string::npos) {
    throw std::runtime_error(line + ": " + answer.value_or("the driver ended"));
  }
}

void Memory(benchmark::State& state) {
  const tests::ScratchFolder folder;
  for (auto _ : state) {
    tests::ChildProcess bare({tests::BuiltProgram("bare-window")}, tests::ChildProcess::Hear::Errors);
    bare.AwaitLine("first frame shown");
    state.counters["bare_window_mib"] = StatusMiB(bare.Id(), "VmHWM:");

    const tests::ChildProcess game({tests::BuiltProgram("starhand-drive"), "--data", folder.Path() / "data"});
    double settled = 0;
    for (int index = 0; index < Missions; ++index) {
      Command(game, "mission " + std::to_string(MissionId(index)));
      Command(game, "autoplay");
      Command(game, "shot " + (folder.Path() / "shot.png").string());
      if (index + 1 == SettledAfter) settled = StatusMiB(game.Id(), "VmRSS:");
    }
    state.counters["peak_mib"] = StatusMiB(game.Id(), "VmHWM:");
    state.counters["growth_mib"] = StatusMiB(game.Id(), "VmRSS:") - settled;
  }
  state.SetLabel("budget: a peak of 160 MiB, no growth over fifty missions");
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
