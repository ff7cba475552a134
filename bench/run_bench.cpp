// A run at its busiest, without and with drawing; and whether a long run gets slower as it goes.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "action/collisions/triggers.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_assets.h"
#include "action/stage/stage_controller.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"
#include "core/tuning/constants.h"
#include "driver/sandbox.h"
#include "engine/base/assets.h"
#include "engine/render/renderer.h"

namespace {

using driver::Sandbox;
using enum core::CardType;
using Samples = std::vector<double>;

constexpr int BarrageFrames = 300;  // The five seconds of a 50-shot gatling gun.

// Runs the work once and times it by the wall clock, so waiting inside it, as in glFinish, counts
// too.
template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Mean(const Samples& samples) { return std::reduce(samples.begin(), samples.end()) / std::ssize(samples); }

// Sorts a copy of its own, so the caller's samples keep their order. The index is rounded down: of
// 3,000 samples, percent 99 picks index 2970, with 29 above it. There must be samples, and percent
// must stay below 100, or the index runs past the end.
double Percentile(Samples samples, int percent) {
  std::ranges::sort(samples);
  return samples[samples.size() * percent / 100];
}

// The story stage with the most things within sight of its start.
action::StageRecord BusiestStage() {
  action::StageRecord busiest;
  std::size_t most = 0;
  for (const auto& file : std::filesystem::directory_iterator(engine::ProgramFolder() / "assets/stages/story")) {
    // Every file in the folder must load as a stage under its bare name, for the result is
    // dereferenced at once.
    action::StageRecord stage = *action::LoadStage(file.path().stem().string());
    std::size_t things = 0;
    // z is where a chunk begins, and a chunk that begins at 20 or before counts whole. With
    // lengths of 8, the chunks at 0, 8 and 16 count and the one at 24 does not.
    for (int chunk = 0, z = 0; chunk < std::ssize(stage.Chunks) && z <= 20; z += stage.Chunks[chunk++].LengthZ) {
      things += stage.Chunks[chunk].Markers.size();
    }
    if (things > most) std::tie(most, busiest) = std::pair(things, std::move(stage));
  }
  return busiest;
}

void StartBarrage(Sandbox& sandbox, const action::StageRecord& stage) {
  sandbox.Fly(stage);
  core::CurrentShip().HasBulletTime = false;
  // Twice the five seconds of frames that follow.
  Sandbox::Ship().ShieldSeconds(10);
  sandbox.Play({DisposableCardGatlingGun, CardAreaBombMedium, CardUp2, DisposableCardGrenadeMedium, CardLeft2,
                DisposableCardAreaBombSmall, CardUp3, CardKamikaze});
}

void BusyFrameWithoutDrawing(benchmark::State& state) {
  const action::StageRecord stage = BusiestStage();
  Sandbox sandbox;
  Samples frames;
  for (auto _ : state) {
    StartBarrage(sandbox, stage);
    // Only the frames are sampled. Starting the barrage falls into the benchmark's own time, so
    // the counters are what to hold against the budget.
    for (int i = 0; i < BarrageFrames; ++i) frames.push_back(Milliseconds([&] { sandbox.Game().Frame(); }));
  }
  state.counters["mean_ms"] = Mean(frames);
  state.counters["p99_ms"] = Percentile(frames, 99);
  state.SetLabel("budget: a mean of 0.25 ms, 1 ms at the 99th percentile");
}
BENCHMARK(BusyFrameWithoutDrawing)->Iterations(10)->Unit(benchmark::kMillisecond);

void BusyFrameDrawn(benchmark::State& state) {
  const action::StageRecord stage = BusiestStage();
  Sandbox sandbox;
  Samples frames;
  int drawCalls = 0;
  const auto drawFrame = [&] {
    sandbox.Game().Frame();
    drawCalls = std::max(drawCalls, sandbox.Game().Draw().DrawCalls());
    // Without this wait a frame's time could hold little more than the queuing of its commands,
    // and the rendering would fall into later frames.
    glFinish();
  };
  // A first drawing outside the samples, though its draw calls still count towards the maximum.
  drawFrame();
  for (auto _ : state) {
    StartBarrage(sandbox, stage);
    for (int i = 0; i < BarrageFrames; ++i) frames.push_back(Milliseconds(drawFrame));
  }
  state.counters["mean_ms"] = Mean(frames);
  state.counters["p95_ms"] = Percentile(frames, 95);
  state.counters["draw_calls"] = drawCalls;
  state.SetLabel("budget: 16.7 ms, 60 draw calls");
}
BENCHMARK(BusyFrameDrawn)->Iterations(3)->Unit(benchmark::kMillisecond);

// The ship passes through everything, so that all of the level is still there behind it at the end.
void LongArcadeRun(benchmark::State& state) {
  constexpr float Stretch = 30;
  const action::StageRecord stage = *action::LoadStage("Arcade7");
  Sandbox sandbox;
  Samples first, last;
  for (auto _ : state) {
    sandbox.Fly(stage);
    core::CurrentShip().HasBulletTime = false;
    Sandbox::Ship().PlayerCollider->Get<action::PlayerCollider>()->SpaceLeaping = true;
    while (!core::Hub().StageController()->playerReachedStageEnd) {
      // A new card as soon as the last move is over keeps the ship going, for only the stage's end
      // stops the loop.
      if (!Sandbox::Ship().PlayerIsTweening()) sandbox.Play({CardUp1});
      const float z = Sandbox::Ship().CurrentPlayerPosition().z;
      const double frame = Milliseconds([&] { sandbox.Game().Frame(); });
      // Frames between the two stretches are run but belong to neither sample.
      if (z < Stretch) first.push_back(frame);
      if (z > core::Constants::ARCADE_LEVEL_LENGTH - Stretch) last.push_back(frame);
    }
  }
  state.counters["first_ms"] = Percentile(first, 50);
  state.counters["last_ms"] = Percentile(last, 50);
  // Medians, so that a few slow frames do not sway it: 0.4 ms at first and 0.5 ms at last make
  // 1.25, within the budget.
  state.counters["ratio"] = Percentile(last, 50) / Percentile(first, 50);
  state.SetLabel("budget: a ratio of 1.3");
}
BENCHMARK(LongArcadeRun)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
