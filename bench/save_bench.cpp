// Encoding and decoding the record of a player who has seen everything. Encoding runs inside a frame, at every
// autosave.
#include <benchmark/benchmark.h>

#include "core/cards/cards_controller.h"
#include "core/progress/progress.h"
#include "core/save/progress_codec.h"
#include "economy/quests/challenge_controller.h"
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

}  // namespace
