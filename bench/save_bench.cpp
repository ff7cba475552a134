// Encoding and decoding the record of a player who has seen everything, and the frames of a run that save it. Encoding
// runs inside a frame, at every autosave and every forced save.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/progress.h"
#include "core/save/progress_codec.h"
#include "core/save/save_controller.h"
#include "driver/sandbox.h"
#include "economy/quests/challenge_controller.h"
#include "engine/render/renderer.h"
#include "platform/storage/data_folder.h"
#include "support/files.h"

namespace {

constexpr int StoryMissions = 130;

std::shared_ptr<core::Progress> LateGameRecord() {
  auto progress = core::ByteArrayToProgress(tests::ReadFile(tests::Fixture("saves/version-17.gd")));
  progress->AllShips.resize(core::Constants::DEFAULT_SHIP_OPTIONS.size(), progress->AllShips.front());
  for (const core::CardTemplate* card : core::CardsController::AllCards()) {
    core::CardDeck& deck = card->Disposable ? progress->DisposableDeck : progress->AllShips.front()->ShipDeck.FullDeck;
    deck[card->cardDeck][card->cardType] = 9;
  }
  for (int mission = 0; mission < StoryMissions; ++mission) {
    progress->SetMissionStatus(std::make_shared<core::MissionStatusModel>(mission));
  }
  for (const core::ChallengeModel& model : economy::ChallengeController::ChallengeModels()) {
    progress->Challenges.push_back(std::make_shared<core::Challenge>(*progress->Challenges.front()));
    progress->Challenges.back()->Model = model;
  }
  return progress;
}

void EncodeSave(benchmark::State& state) {
  const auto progress = LateGameRecord();
  for (auto _ : state) benchmark::DoNotOptimize(core::ProgressToByteArray(*progress));
  state.counters["bytes"] = static_cast<double>(core::ProgressToByteArray(*progress).size());
  state.SetLabel("budget: 2 ms");
}
BENCHMARK(EncodeSave)->Unit(benchmark::kMillisecond);

void DecodeSave(benchmark::State& state) {
  const std::string bytes = core::ProgressToByteArray(*LateGameRecord());
  for (auto _ : state) benchmark::DoNotOptimize(core::ByteArrayToProgress(bytes));
}
BENCHMARK(DecodeSave)->Unit(benchmark::kMillisecond);

// Frames of a run, drawn, each twentieth with a forced save of the late record in it, as a purchase or a box on the
// screen asks for. The disk is the saving thread's business: the frame pays for encoding and for handing the bytes to
// the file's draft. Beside it, the same save when it waits for the disk, as the frame did before. The record goes to
// the file alone: the cloud copy's request would hold the driver's clock, which stands still while a request is out.
void ForcedSaveDuringPlay(benchmark::State& state) {
  constexpr int SaveEvery = 20;
  constexpr int SettlingFrames = 30;  // the run's screen opening
  constexpr int Frames = 200;
  driver::Sandbox sandbox;
  core::Status().LoadPersistedProgress(LateGameRecord());
  core::Hub().SaveController->SetCurrentSaveType(core::SaveType::Local);
  std::vector<double> plain, saving, saves, waiting;
  const auto time = [](auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const auto frame = [&] {
    sandbox.Game().Frame();
    sandbox.Game().Draw();
    glFinish();
  };
  for (auto _ : state) {
    sandbox.Fly(driver::SmallStage({}, 60));
    for (int settling = 0; settling < SettlingFrames; ++settling) frame();
    sandbox.Play({core::CardType::CardUp2, core::CardType::CardUp2, core::CardType::CardUp2});
    for (int number = 1; number <= Frames; ++number) {
      if (number % SaveEvery != 0) {
        plain.push_back(time(frame));
        continue;
      }
      saving.push_back(time([&] {
        saves.push_back(time([] { core::PersistNow(); }));
        frame();
      }));
    }
    waiting.push_back(time([] {
      core::PersistNow();
      platform::Data().Flush();
    }));
  }
  const auto median = [](std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
  };
  state.counters["frame_median_ms"] = median(plain);
  state.counters["frame_max_ms"] = std::ranges::max(plain);
  state.counters["saving_frame_median_ms"] = median(saving);
  state.counters["saving_frame_max_ms"] = std::ranges::max(saving);
  state.counters["save_max_ms"] = std::ranges::max(saves);
  state.counters["save_median_ms"] = median(saves);
  state.counters["save_waiting_for_disk_ms"] = median(waiting);
  state.SetLabel("budget: 16.7 ms for every frame with a forced save");
}
BENCHMARK(ForcedSaveDuringPlay)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
