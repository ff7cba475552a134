// A new player at home with every real screen, except that a run is an empty scene whose haul the test names.
#pragma once

#include <cctype>

#include "core/cards/cards_controller.h"
#include "frontend/story_screens_fixture.h"
#include "platform/analytics/analytics_log.h"

namespace tests {

struct Purse {
  std::int64_t Gold = 0;
  std::int64_t Diamonds = 0;

  friend bool operator==(const Purse&, const Purse&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
    return out << purse.Gold << " gold, " << purse.Diamonds << " diamonds";
  }
};

class EconomyTest : public StoryScreensTest {
 protected:
  void SetUp() override {
    Options.Scenes = [](std::string_view name) -> engine::SceneBuilder {
      const bool isRun = std::isdigit(name.back());
      if (!isRun) return app::FindScene(name);
      return [](engine::Scene&) { core::Transitions().NewTransitionOut(); };
    };
    LaunchPlayer();
  }

  void LaunchPlayer() {
    LaunchAtHome();
    core::Record().AvoidMissionSelectDone = core::Record().QuestTutorialDone = true;
    SetPurse({1000, 10});
  }

  static Purse Balance() { return {core::Record().TotalGoldAmount, core::Record().totalDiamondAmount}; }

  // Also saves, so that a later change that forgets to mark the record is lost by a restart.
  static void SetPurse(Purse purse) {
    core::Record().TotalGoldAmount = purse.Gold;
    core::Record().totalDiamondAmount = purse.Diamonds;
    core::Status().PersistCurrentProgress(true);
  }

  void ExpectAlsoAfterRestart(Purse expected) {
    EXPECT_EQ(Balance(), expected);
    RestartAtHome();
    EXPECT_EQ(Balance(), expected) << "after a restart";
  }

  // Taps, and lets whatever that opens settle.
  void Tap(std::string_view name) {
    Game->Tap(name);
    Game->Wait(0.8);
  }

  void GoHome() {
    core::Scenes().LoadHome();
    Game->Wait(1);
  }

  // Long enough that the game goes back to a fresh home screen.
  void Sleep(std::chrono::seconds time) {
    Game->Background(static_cast<double>(time.count()));
    Game->Wait(2);
  }

  void WatchVideo(std::string_view key) {
    Game->Tap(key);
    ASSERT_TRUE(Game->FindWidget("CloseVideoAction")) << "no video plays";
    Game->WaitFor("the video's end", [this] { return !Game->FindWidget("CloseVideoAction"); });
    Game->Wait(0.8);
  }

  // Keeps everything. Returns the number of panels.
  int AcceptRewards() {
    // A box bursts open first, and its rewards enter after it.
    Game->WaitFor(
        "the box to open", [] { return !engine::Find("BoxOpening"); }, 3);
    int panels = 0;
    for (; Game->FindWidget("MainAction"); ++panels) Tap("MainAction");
    return panels;
  }

  // The copies of every kind that the current ship can play.
  static int CardsOwned() {
    int copies = 0;
    for (const auto* card : core::CardsController::AllCards()) {
      copies += core::CardsController::GetCardsInDeck(*card, core::CurrentShip());
    }
    return copies;
  }

  // What each event of that name reported as `parameter`.
  static std::vector<std::int64_t> Reported(std::string_view name, const std::string& parameter = "accumulated") {
    std::vector<std::int64_t> values;
    for (const auto& event : platform::Analytics().Read()) {
      if (event.Name == name) values.push_back(std::get<std::int64_t>(event.Parameters.at(parameter)));
    }
    return values;
  }

  bool Shows(const std::string& text) { return std::ranges::count(Game->Texts(), text) > 0; }
};

}  // namespace tests
