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
#include "core/save/progress_json.h"
#include "core/save/save_controller.h"
#include "driver/story.h"
#include "economy/quests/challenge_controller.h"
#include "economy/quests/challenge_row.h"
#include "engine/time/time.h"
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
    // As stored: asking for the day's deals would draw them.
    const nlohmann::json stored = core::ProgressToJson(record);
    for (const auto& deal : stored["DailyDeals"]["_todayDeals"]) {
      held.DealsBought += deal["Purchased"].get<bool>();
    }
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
// Waits for the first reward panel, or answers every panel until that scene is up.
const std::string FirstPanel = "first panel";
constexpr std::string_view AnsweringPanelsUntil = "answering panels until ";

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
    _keptRecord = core::ProgressToJson(Record());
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

  // What the game held as the player's when the last step of `way` showed its confirmation, and what a kill at that
  // moment kept, for each seed.
  void ExpectTheConfirmationIsKept(const Way& way, const std::vector<std::uint64_t>& seeds,
                                   const std::function<std::string(core::Progress&)>& shownText) {
    for (const std::uint64_t seed : seeds) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      const Run run = Go(way, false, core::SaveType::PlayGames, seed, Relaunch::AtOnce);
      const nlohmann::json shown = Possessions(run.Shown["progress"]);
      ASSERT_NE(shown, Possessions(_keptRecord)) << "the way changed nothing";
      EXPECT_EQ(Possessions(run.Kept), shown);
      if (!shownText) continue;
      Launch();
      Game->WaitFor("the record", [] { return core::Status().currentProgress() != nullptr; });
      EXPECT_THAT(run.Shown["texts"], testing::Contains(shownText(Record())));
      Quit();
    }
  }

 private:
  enum class Relaunch { AtHomeAnHourLater, AtOnce };

  // Of a record as JSON, all that a screen can show as the player's: balances, cards and their levels, ships and their
  // energy, each box with its size and its unlock, and the draws that the store, the quests and the calendar show.
  static nlohmann::json Possessions(const nlohmann::json& record) {
    nlohmann::json held = {{"gold", record["totalGoldAmount"]},
                           {"diamonds", record["totalDiamondAmount"]},
                           {"one-use", record["DisposableDeck"]},
                           {"scrambles", record["_scrambleSlots"]},
                           {"deals", record["DailyDeals"]["_todayDeals"]},
                           {"calendar", record["DailyRewards"]}};
    for (const auto& quest : record["Challenges"]) {
      if (!quest["_randomCard"].is_null()) held["quest prizes"][quest["ChallengeId"].dump()] = quest["_randomCard"];
    }
    for (const auto& ship : record["AllShips"]) {
      nlohmann::json levels;
      for (const auto& [card, attributes] : ship["ShipDeck"]["DeckAttributes"].items()) {
        if (attributes["Level"] != 1) levels[card] = attributes["Level"];
      }
      held["ships"].push_back({{"type", ship["Type"]},
                               {"level", ship["Level"]},
                               {"xp", ship["Experience"]},
                               {"energy", ship["Energy"]["_currentEnergy"]},
                               {"cards", ship["ShipDeck"]["FullDeck"]},
                               {"card levels", levels}});
    }
    for (const auto& box : record["wareHouse"]) {
      if (box["placeholder"] == true) continue;
      held["boxes"].push_back({{"size", box["lootBoxSize"]},
                               {"started", box["TimeStarted"]},
                               {"discounted", box["_discountedTime"]},
                               {"tutorial", box["tutorial"]}});
    }
    return held;
  }

  struct Run {
    Holdings Held;
    nlohmann::json Shown;  // the game's state as the last step left it
    nlohmann::json Kept;   // the relaunched record
    Lines Steps;           // as they were run, with the panels spelled out and the kills marked
    std::vector<bool> Kills;
  };

  // Runs the steps on the kept data folder, kills the game, relaunches it and takes what it holds.
  Run Go(const Way& way, bool background, core::SaveType type, std::uint64_t seed = 3,
         Relaunch relaunch = Relaunch::AtHomeAnHourLater) {
    fs::remove_all(Options.Platform.DataFolder);
    fs::copy(_kept, Options.Platform.DataFolder, fs::copy_options::recursive);
    {
      const platform::Platform beforehand(Options.Platform);
      platform::Preferences().SetString("SaveType", core::EnumName(type));
    }
    Lines flags = {"--now", fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::floor<std::chrono::seconds>(_start))),
                   "--seed", std::to_string(seed)};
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
      const auto loaded = [&ask](std::string_view scene) {
        const auto scenes = ask("state")["scenes"];
        return std::ranges::find(scenes, scene) != scenes.end();
      };
      for (const std::string& line : way) {
        if (line == FirstPanel) {
          for (int waited = 0; waited < 10 && !shows("MainAction"); ++waited) ask("wait 0.5");
          EXPECT_TRUE(shows("MainAction")) << "no panel came";
          continue;
        }
        if (line.starts_with(AnsweringPanelsUntil)) {
          const std::string_view scene = std::string_view(line).substr(AnsweringPanelsUntil.size());
          for (int waited = 0; waited < 120 && !loaded(scene); ++waited)
            ask(shows("MainAction") ? "tap MainAction" : "wait 0.5");
          EXPECT_TRUE(loaded(scene)) << scene << " never came";
          continue;
        }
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
      run.Shown = ask("state");
      drive.Stop(SIGKILL);
    }
    if (relaunch == Relaunch::AtOnce) {
      // At the moment of the kill, and before the home screen can change anything.
      Options.Now = engine::DateTime(engine::TimeSpan(run.Shown["now"].get<std::int64_t>()));
      Launch();
      Game->WaitFor("the record", [] { return core::Status().currentProgress() != nullptr; });
    } else {
      Options.Now = _start + 1h;
      RestartAtHome();
    }
    run.Held = Holdings::Of(Record());
    run.Kept = core::ProgressToJson(Record());
    Quit();
    return run;
  }

  engine::DateTime _start;
  nlohmann::json _keptRecord;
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

// A screen that confirms a grant or a spend, and how it is reached from a new player's home screen.
struct Confirmation {
  std::string Name;
  std::function<void()> Setup;
  Way Steps;  // the last one shows the confirmation
  std::vector<std::uint64_t> Seeds;
  // The text that the screen must show, as the relaunched record says it; none when the balances say it all.
  std::function<std::string(core::Progress&)> ShownText;
  bool WithBackend = false;
};

std::ostream& operator<<(std::ostream& out, const Confirmation& confirmation) { return out << confirmation.Name; }

const std::vector<std::uint64_t> AllSeeds = {1, 2, 3, 4, 5, 6};
const std::vector<std::uint64_t> OneSeed = {1};
// A scramble's level is drawn, and not every one brings a box back.
const std::vector<std::uint64_t> ScrambleSeedsWithABox = {2, 3, 4};

std::string BoxCollectedText(core::Progress& record) {
  for (const auto& box : record.wareHouse) {
    if (!box->placeholder) return core::Tr("BoxCollectedRecoveredText", box->LootBoxSizeString());
  }
  return "no box was kept";
}

void GiveCopies(core::CardType type, int copies) {
  const core::CardTemplate& card = *core::CardsController::GetCard(type);
  while (copies-- > 0) core::CardsController::AddCard(card, core::CurrentShip());
}

void AddBox(core::LootBoxSizeType size, bool ready) {
  Record().FirstBoxCollected = true;
  auto box = std::make_shared<core::LootBoxModel>();
  box->placeholder = false;
  box->lootBoxSize = size;
  Record().AddLootBoxToWareHouse(box);
  if (!ready) return;
  box->Unlock();
  box->TimeStarted -= 24 * 3600;
}

const Way ToTheMissionResult = {"mission 308", "autoplay", "wait 3", "tap ContinueButtonPressed"};

Way Then(Way way, const Lines& more) {
  way.insert(way.end(), more.begin(), more.end());
  return way;
}

const Confirmation Confirmations[] = {
    {"ABoxsSizeAfterAMission", [] { Record().FirstBoxCollected = true; },
     Then(ToTheMissionResult, {std::string(AnsweringPanelsUntil) + "SuppliesRecovered", "wait 1"}), AllSeeds,
     BoxCollectedText},
    {"ABoxsSizeAfterAScramble",
     [] {
       driver::PlayUpTo(101);
       Record().FirstBoxCollected = Record().FirstTimeScrambleTutorialDone = true;
     },
     {"tap FlashEventAction", "autoplay", "wait 3", "tap ContinueButtonPressed",
      std::string(AnsweringPanelsUntil) + "SuppliesRecovered", "wait 1"},
     ScrambleSeedsWithABox,
     BoxCollectedText},
    {"ABoxsContents",
     [] { AddBox(core::LootBoxSizeType::Big, true); },
     {"tap WarehouseAction", "wait 1", "tap BoxTapped", FirstPanel},
     AllSeeds,
     {}},
    {"ALevelUpReward",
     [] { Record().FirstBoxCollected = true; },
     Then(ToTheMissionResult, {"until RaisedLevel", FirstPanel}),
     AllSeeds,
     {}},
    {"TheGoldPack",
     [] { Record().totalDiamondAmount = 5; },
     {"tap OpenStore", "until Store", "wait 1", "tap ButtonAction", "wait 0.5"},
     OneSeed,
     [](core::Progress&) { return core::Tr("StoreModalAlertSuccessGoldPurchaseText"); }},
    {"ACardBought",
     [] { Record().TotalGoldAmount = 3000; },
     {"tap HangarAction", "wait 1", "tap ManageButtonAction", "until EditShips", "wait 0.5", "tap CardLeft2Item",
      "wait 0.5", "tap BuyButtonAction", "wait 0.5"},
     OneSeed,
     {}},
    {"ACardSold",
     [] { GiveCopies(core::CardType::CardLeft2, 2); },
     {"tap HangarAction", "wait 1", "tap ManageButtonAction", "until EditShips", "wait 0.5", "tap CardLeft2Item",
      "wait 0.5", "tap SellButtonAction", "wait 0.5"},
     OneSeed,
     {}},
    {"ThreeCardsMerged",
     [] { GiveCopies(core::CardType::CardGatlingGun, 3); },
     {"tap HangarAction", "wait 1", "tap ManageButtonAction", "until EditShips", "wait 0.5", "tap CardGatlingGunItem",
      "wait 0.5", "tap UpgradeCards", "wait 1"},
     OneSeed,
     {}},
    // A rookie of the arcade is given the day's ship.
    {"AShipGranted",
     [] {
       Record().QuestTutorialDone = Record().FirsTimeArcadeTutorialDone = true;
       for (const int chapterQuest : {5211, 5200}) {
         economy::ChallengeController::GetAchievement(chapterQuest)->_dateLastCompleted = engine::Time::UtcNow();
       }
       core::CurrentShip().Level = 10;
     },
     {"tap LoadTodayMission", "until ArcadeBegin", "wait 2", "type Ada", "tap SaveButtonAction",
      "until NewShipAnimation"},
     OneSeed,
     {},
     true},
    // Beyond what a screen confirms as bought or won: the draws that a screen shows, and the start of a box's unlock.
    {"AWarehouseBoxsSize", [] { AddBox(core::LootBoxSizeType::None, false); }, {"wait 0.5"}, OneSeed, {}},
    {"ABoxsUnlock",
     [] { AddBox(core::LootBoxSizeType::Medium, false); },
     {"tap WarehouseAction", "wait 1", "tap BoxTapped", "wait 1", "tap SecondButtonAction", "wait 0.5"},
     OneSeed,
     {}},
    {"TheDaysDeals", [] {}, {"tap OpenStore", "until Store"}, OneSeed, {}},
    {"AQuestsPrizeCard",
     [] { Record().QuestTutorialDone = true; },
     {"tap RewardsAction", "until achievements", "tap DefaultAction#2", "wait 0.5"},
     OneSeed,
     {}},
    {"TheMonthsCalendar", [] {}, {"tap DailyRewardAction", "until DailyReward"}, OneSeed, {}},
    {"TheMissionsEnergyFee",
     [] {},
     {"tap SelectMissionAction", "until MissionSelection", "wait 1", "tap MissionPlate", "until LevelBegin", "wait 1",
      "tap FightButton", "wait 0.5"},
     OneSeed,
     {}},
};

class ShownIsKept : public StoppedRewards, public testing::WithParamInterface<Confirmation> {};

// Killed at the moment that its screen confirms what the player now holds, the game relaunches with all of it: the
// same balances, cards, ships' energy and boxes of the same sizes, whatever the seed drew.
TEST_P(ShownIsKept, AtTheMomentOfItsConfirmation) {
  if (GetParam().WithBackend) StartServer();
  Prepare(GetParam().Setup);
  ExpectTheConfirmationIsKept(GetParam().Steps, GetParam().Seeds, GetParam().ShownText);
}

INSTANTIATE_TEST_SUITE_P(StoppedRewards, ShownIsKept, testing::ValuesIn(Confirmations),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace tests
