// The real game killed at each moment between a payment, a claim or the end of a run and the last panel that shows
// what it brought: relaunched, it holds all of that, once. A phone's system ends a game in the background whenever it
// likes, so each moment is tried both with a kill in the foreground and after a while in the background.
#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <tuple>

#include "core/cards/cards_controller.h"
#include "core/progress/challenge.h"
#include "core/progress/daily_rewards.h"
#include "core/progress/loot_box_model.h"
#include "core/progress/ship_energy_model.h"
#include "core/save/save_controller.h"
#include "economy/quests/challenge_controller.h"
#include "economy/quests/challenge_row.h"
#include "online/arcade_fixture.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using core::Record;
using Lines = std::vector<std::string>;

// What the player holds, in every form a reward takes.
struct Holdings {
  std::int64_t Gold = 0;
  std::int64_t Diamonds = 0;
  std::map<std::string, int> Cards;  // by deck and card
  int Boxes = 0;
  int BoxMinutesLeft = 0;                        // of all their unlocks together
  std::vector<std::tuple<int, int, int>> Ships;  // level, experience and energy
  int QuestsClaimed = 0;
  int DealsBought = 0;
  int DaysRewarded = 0;

  bool operator==(const Holdings&) const = default;

  static Holdings Of(core::Progress& record) {
    Holdings held{.Gold = record.TotalGoldAmount, .Diamonds = record.totalDiamondAmount};
    const auto count = [&held](const std::string& deck, const core::CardDeck& cards) {
      for (const auto& [kind, counts] : cards) {
        for (const auto& [card, copies] : counts) {
          if (copies > 0) held.Cards[deck + " " + core::EnumName(card)] = copies;
        }
      }
    };
    count("one-use", record.DisposableDeck);
    for (const auto& ship : record.AllShips) {
      count(core::EnumName(ship->Type), ship->ShipDeck.FullDeck);
      held.Ships.emplace_back(ship->Level, static_cast<int>(ship->Experience), ship->Energy->CurrentEnergy());
    }
    for (const auto& box : record.wareHouse) {
      if (!box || box->placeholder) continue;
      ++held.Boxes;
      held.BoxMinutesLeft += static_cast<int>(box->TimeRemain() / 60);
    }
    held.QuestsClaimed = static_cast<int>(std::ranges::count_if(
        record.Challenges, [](const auto& quest) { return quest->_dateLastClaimed.has_value(); }));
    for (const auto& deal : record.DailyDeals.GetTodayDeals()) held.DealsBought += deal->Purchased;
    held.DaysRewarded = record.DailyRewards.DaysRewarded;
    return held;
  }

  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    out << held.Gold << " gold, " << held.Diamonds << " diamonds, " << held.Boxes << " boxes with "
        << held.BoxMinutesLeft << " minutes to go, " << held.QuestsClaimed << " quests claimed, " << held.DealsBought
        << " deals, " << held.DaysRewarded << " days rewarded; ships";
    for (const auto& [level, xp, energy] : held.Ships)
      out << " level " << level << " " << xp << " xp " << energy << " energy";
    out << "; cards";
    for (const auto& [card, copies] : held.Cards) out << " " << card << " x" << copies;
    return out;
  }
};

// The steps from a payment, claim or run to its last panel. A step marked with `Kill` is followed by a kill in one
// of the tries; `Panels` stands for the reward panels that follow, however many there are: each is answered with its
// main button, and each answer is followed by a kill; `Video` lets a rewarded video play to its end.
using Way = Lines;
constexpr std::string_view Kill = "kill after: ";
const std::string Panels = "panels";
const std::string Video = "video";

class StoppedRewards : public online::ArcadeTest {
 protected:
  // Starts at home on a new player's record changed by `change`, and keeps the data folder as it is then.
  void Prepare(const std::function<void()>& change) {
    LaunchAtHome();
    change();
    Keep();
  }

  // Keeps the data folder, and the backend's, as they are now.
  void Keep() {
    Before = Holdings::Of(Record());
    Quit();
    _start = Options.Now;
    fs::remove_all(_kept);
    fs::copy(Options.Platform.DataFolder, _kept, fs::copy_options::recursive);
    if (Server) {
      Server.reset();
      fs::copy(Folder.Path() / "server", _keptServer, fs::copy_options::recursive);
    }
  }

  // Checks every moment of the way against the whole way gone through and the game left in the background, with the
  // record in the file alone and with the cloud copy beside it, which is written a while after the file.
  void ExpectEachMomentKeepsAll(const Way& way) {
    Way settled = way;
    settled.push_back("wait 2");  // for what the last step has set going
    for (const core::SaveType type : {core::SaveType::Local, core::SaveType::PlayGames}) {
      SCOPED_TRACE(core::EnumName(type));
      const Run whole = Go(settled, true, type);
      ASSERT_NE(whole.Held, Before) << "the way brought nothing";
      if (std::ranges::count(way, Panels) > 0) {
        ASSERT_THAT(whole.Steps, testing::Contains("tap MainAction"));
      }
      for (size_t step = 0; step < whole.Steps.size(); ++step) {
        if (!whole.Kills[step]) continue;
        for (const bool background : {false, true}) {
          const Lines prefix(whole.Steps.begin(), whole.Steps.begin() + static_cast<std::ptrdiff_t>(step) + 1);
          EXPECT_EQ(Go(prefix, background, type).Held, whole.Held)
              << "killed after \"" << whole.Steps[step] << "\" (step " << step + 1 << ")"
              << (background ? " in the background" : "");
        }
      }
    }
  }

  Holdings Before;

 private:
  struct Run {
    Holdings Held;
    Lines Steps;  // as they were run, with the panels spelled out and the kills marked
    std::vector<bool> Kills;
  };

  // Runs the steps on the kept data folder, kills the game, relaunches it and takes what it holds.
  Run Go(const Way& way, bool background, core::SaveType type) {
    fs::remove_all(Options.Platform.DataFolder);
    fs::copy(_kept, Options.Platform.DataFolder, fs::copy_options::recursive);
    {
      const platform::Platform beforehand(Options.Platform);
      platform::Preferences().SetString("SaveType", core::EnumName(type));
    }
    Lines flags = {"--now", fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::floor<std::chrono::seconds>(_start))),
                   "--seed", "3"};
    if (fs::exists(_keptServer)) {
      Server.reset();
      fs::remove_all(Folder.Path() / "server");
      fs::copy(_keptServer, Folder.Path() / "server", fs::copy_options::recursive);
      Options.Now = _start;
      StartServer();
      flags.insert(flags.end(), {"--server", Server->Url()});
    }
    Run run;
    {
      ChildProcess drive(
          ProgramLine(Folder.Path(), Options.Platform.DataFolder, BuiltProgram("starhand-drive"), flags));
      const auto ask = [&drive](std::string_view line) {
        drive.Write(std::string(line) + "\n");
        return nlohmann::json::parse(drive.ReadLine().value());
      };
      const auto step = [&](const std::string& line, bool kill) {
        run.Steps.push_back(line);
        run.Kills.push_back(kill);
        const std::string_view command = std::string_view(line).substr(line.starts_with(Kill) ? Kill.size() : 0);
        return ask(command);
      };
      ask("tap TapToSkipAction");
      ask("until NewHome");
      const auto shows = [&ask](const char* button) {
        const auto buttons = ask("state")["buttons"];
        return std::ranges::find(buttons, button) != buttons.end();
      };
      for (const std::string& line : way) {
        if (line == Video) {
          run.Steps.push_back(line);
          run.Kills.push_back(false);
          while (shows("CloseVideoAction")) ask("wait 1");
          continue;
        }
        if (line != Panels) {
          const auto answer = step(line, line.starts_with(Kill));
          EXPECT_EQ(answer["ok"], true) << line << ": " << answer.value("error", "");
          continue;
        }
        // A box bursts open on the screen before its first panel enters. The waits are steps of the way, so that a
        // shorter way taken again meets each panel as the whole way did.
        step("wait 1", false);
        for (int waited = 0; waited < 3 && !shows("MainAction"); ++waited) step("wait 1", false);
        for (; shows("MainAction"); step("wait 1", false)) step("tap MainAction", true);
      }
      if (background) ask("background 30");
      drive.Stop(SIGKILL);
    }
    Options.Now = _start + 1h;
    RestartAtHome();
    run.Held = Holdings::Of(Record());
    Quit();
    return run;
  }

  engine::DateTime _start;
  fs::path _kept = Folder.Path() / "kept";
  fs::path _keptServer = Folder.Path() / "kept-server";
};

std::string KillAfter(const std::string& step) { return std::string(Kill) + step; }

TEST_F(StoppedRewards, ADailyDealBoughtWithDiamondsOrGoldBringsItsCard) {
  Prepare([] {
    Record().TotalGoldAmount = 600;
    Record().totalDiamondAmount = 5;
    Record().DailyDeals.GetTodayDeals();
  });
  for (const char* deal : {"DefaultAction", "DefaultAction#2"}) {
    ExpectEachMomentKeepsAll({"tap OpenStore", "until Store", "wait 1", KillAfter("tap " + std::string(deal)),
                              KillAfter("wait 0.1"), Panels});
  }
  ExpectEachMomentKeepsAll(
      {"tap OpenStore", "until Store", "wait 1", "tap DefaultAction#3", Video, KillAfter("wait 0.1"), Panels});
}

TEST_F(StoppedRewards, ABoxOpenedWithDiamondsOrAtTheEndOfItsTimeBringsAllItHolds) {
  Prepare([] {
    Record().totalDiamondAmount = 20;
    Record().FirstBoxCollected = true;
    for (const bool ready : {false, true}) {
      auto box = std::make_shared<core::LootBoxModel>();
      box->placeholder = false;
      box->lootBoxSize = core::LootBoxSizeType::Big;
      Record().AddLootBoxToWareHouse(box);
      box->Unlock();
      if (ready) box->TimeStarted -= 24 * 3600;
    }
  });
  ExpectEachMomentKeepsAll({"tap WarehouseAction", "wait 1", "tap BoxTapped", "wait 1",
                            KillAfter("tap SecondButtonAction"), KillAfter("wait 0.1"), Panels});
  ExpectEachMomentKeepsAll(
      {"tap WarehouseAction", "wait 1", KillAfter("tap BoxTapped#2"), KillAfter("wait 0.1"), Panels});
  // A video takes half an hour off.
  ExpectEachMomentKeepsAll({"tap WarehouseAction", "wait 1", "tap BoxTapped", "wait 1", "tap FirstButtonAction", Video,
                            KillAfter("wait 0.1"), "tap ButtonAction"});
}

// A late mission that brings a box back, on a ship that gains levels: the result screen, each panel of the levels and
// the screen of the box.
TEST_F(StoppedRewards, WhatARunBroughtBackIsKeptFromItsResultScreenOn) {
  Prepare([] { Record().FirstBoxCollected = true; });
  ExpectEachMomentKeepsAll({"mission 308", "autoplay", KillAfter("wait 3"), "tap ContinueButtonPressed",
                            KillAfter("until RaisedLevel"), Panels, KillAfter("until SuppliesRecovered"),
                            KillAfter("tap ContinueAction")});
}

// What a video pays for on an offer is the player's before the alert that ends the video is answered.
TEST_F(StoppedRewards, AVideoOnADoublerPaysBeforeItsAlert) {
  Prepare([] {});
  ExpectEachMomentKeepsAll({"mission 308", "autoplay", "wait 3", "tap XpMultiplierButtonAction", "wait 1",
                            "tap ViewAdButtonAction", Video, KillAfter("wait 0.1"), "tap ButtonAction"});
}

TEST_F(StoppedRewards, AClaimedQuestOrDailyRewardBringsItsCard) {
  std::string quest;
  Prepare([&] {
    // A career quest that pays the fighter a card, and the calendar at its third day, a one-use card.
    economy::ChallengeController::GetAchievement(300)->_dateLastCompleted = Game->Clock().UtcNow();
    Record().QuestTutorialDone = true;
    Record().DailyRewards.DaysRewarded = 2;
    Game->Tap("RewardsAction");
    Game->Until("achievements");
    Game->Tap("DefaultAction#2");  // the career tab
    Game->Wait(1);
    const std::string title = economy::ChallengeController::GetAchievement(300)->GetName();
    for (int number = 1; auto* key = Game->FindWidget("DefaultAction#" + std::to_string(number)); ++number) {
      const auto* row = key->Object().GetInParent<economy::ChallengeRow>();
      if (row && row->ChallengeTitle->Value == title) quest = "DefaultAction#" + std::to_string(number);
    }
  });
  ASSERT_FALSE(quest.empty());
  ExpectEachMomentKeepsAll(
      {"tap RewardsAction", "until achievements", "tap DefaultAction#2", "wait 1", KillAfter("tap " + quest), Panels});
  ExpectEachMomentKeepsAll(
      {"tap DailyRewardAction", "until DailyReward", "wait 1", KillAfter("tap ClaimAction"), Panels});
}

// Fetching yesterday's standings marks the award collected on the backend, so from its answer on the award is the
// player's.
TEST_F(StoppedRewards, YesterdaysArcadeAwardIsKeptOnceTheStandingsAreFetched) {
  StartServer();
  StartAtHome();
  JoinByName("Ada");
  EndRunWith(300, 200);
  Game->Wait(3);
  Quit();
  Options.Now += 12h;
  StartServer();
  StartAtHome("data", [] { Record().ArcadeRookieUnlocked = true; });
  Keep();
  ExpectEachMomentKeepsAll({"wait 3", "tap CheckResultsAction", KillAfter("until YesterdayStandings"), "wait 1",
                            "tap ButtonAction", KillAfter("until ChallengeAwards"), "wait 1",
                            KillAfter("tap ButtonAction"), Panels});
}

}  // namespace
}  // namespace tests
