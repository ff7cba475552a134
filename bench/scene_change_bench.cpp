// What a change of screen costs the main thread: the frame that builds the new scene, and its first picture.
#include <benchmark/benchmark.h>

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "driver/driver.h"
#include "frontend/story/chapter_controller.h"
#include "support/files.h"

namespace {

using core::Scenes;

// Each load comes in as a plain function pointer, so the lambdas given below must capture nothing.
void SceneChange(benchmark::State& state, void (*load)()) {
  const tests::ScratchFolder folder;
  folder.Write("saveGame.gd", tests::ReadFile(tests::Fixture("saves/version-17.gd")));
  folder.Write("preferences.json", R"({"GDPRConsent": 1})");
  driver::Launch launch;
  launch.Platform.DataFolder = folder.Path();
  launch.Platform.LogErrorsOnly = true;
  driver::Driver game(launch);
  // Nothing is timed until the player's record is there, and the drawing after it keeps the first
  // picture's cost out of the worst.
  game.WaitFor("the record", [] { return core::Status().currentProgress() != nullptr; });
  game.Draw();

  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Choosing the mission, asking for the scene, the frame and its drawing are timed as one.
    // There is no glFinish, so this is the main thread's share, without rendering that the driver
    // has still to finish.
    Scenes().SelectMission(*core::Story().GetMission(305));
    load();
    game.Frame();
    game.Draw();
    worst =
        std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["worst_ms"] = worst;
  state.SetLabel("budget: 50 ms");
}

void Often(benchmark::internal::Benchmark* bench) { bench->Iterations(20)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(SceneChange, Map, [] { Scenes().LoadMissionSelection(); })->Apply(Often);
BENCHMARK_CAPTURE(SceneChange, Briefing, [] { Scenes().LoadCurrentMissionBegin(); })->Apply(Often);
BENCHMARK_CAPTURE(SceneChange, Result, [] { Scenes().LoadMissionEnd(); })->Apply(Often);

}  // namespace
