// Every stop of the tour at 540x960: the time of a drawn frame there, and the main thread's worst frame on the way,
// which is usually the one that builds a scene and draws it for the first time.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "driver/tour.h"
#include "engine/render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int FramesAtAStop = 60;

void Screen(benchmark::State& state, const driver::Stop& stop) {
  driver::Visit visit(stop);
  driver::Driver& game = visit.Game();
  game.Draw();  // The launch has a budget of its own.
  glFinish();

  // Between the frames in which the scenes change, drawing every few is enough to meet each first drawing.
  constexpr int DrawEvery = 6;
  Milliseconds worst{};
  int frames = 0;
  std::vector<std::string> scenes;
  game.AfterFrame = [&](Milliseconds update) {
    const bool changed = game.Scenes() != scenes;
    scenes = game.Scenes();
    const auto start = Clock::now();
    if (changed || ++frames % DrawEvery == 0) game.Draw();
    worst = std::max<Milliseconds>(worst, update + (Clock::now() - start));
    glFinish();
  };
  visit.GoThere();
  game.AfterFrame = {};

  for (auto _ : state) {
    game.Frame();
    state.counters["draw_calls"] = game.Draw().DrawCalls();
    glFinish();
  }
  state.counters["worst_on_the_way_ms"] = worst.count();
  state.SetLabel("budget: 16.7 ms, 50 ms on the way");
}

const bool Registered = [] {
  for (const driver::Stop& stop : driver::TourStops()) {
    benchmark::RegisterBenchmark(("Screen/" + std::string(stop.Name)).c_str(), Screen, stop)
        ->Iterations(FramesAtAStop)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
