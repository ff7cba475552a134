/*
 * Fills the tool box with options from one table and runs the one that is pressed. Start makes a
 * row for each entry of Tools and one for Exit; a row hands its id to ToolAction, which finds the
 * entry, applies it, persists the record and then does what the entry's Then value says. The
 * functions above the table work straight on the record or through the game's controllers, and
 * leave the persisting to ToolAction.
 */
#include "frontend/settings/tool_box_script.h"

#include <algorithm>

#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/daily/daily_reward_controller.h"
#include "economy/quests/challenge_controller.h"
#include "frontend/story/chapter_controller.h"
#include "online/rating/rate_game_controller.h"

namespace frontend {
namespace {

using core::Record;

// Compared with a chapter's ChapterId, not with its position in the list of chapters.
constexpr int EpilogueId = 12;
constexpr int UnlockedEpilogueMissions = 6;

// Adds to what is there, so repeated presses pile up: two of them give two boxes, 2000 gold and 20
// diamonds.
void SurpriseAction() {
  auto box = std::make_shared<core::LootBoxModel>();
  box->placeholder = false;
  Record().AddLootBoxToWareHouse(std::move(box));
  Record().TotalGoldAmount += 1000;
  Record().totalDiamondAmount += 10;
}

void BuyAllShips() {
  for (const auto type : core::EnumValues<core::ShipType>()) core::ShipModel::BuyShip(type);
}

// Gives each owned ship the special cards that its own type's initial deck lists. Ships that are
// not owned get nothing, so buying them comes first if their cards are wanted too.
void UnlockAllCards() {
  for (const auto& ship : Record().AllShips) {
    const auto& decks = core::Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE.at(ship->Type);
    for (const auto& [type, info] : decks.at(core::CardDeckType::specialDeck)) {
      core::CardsController::AddCard(*core::CardsController::GetCard(type), *ship);
    }
  }
}

// Marks the first objective of the chosen missions as accomplished, writes each status back to the
// record, and then reports the chapter as finished to the challenges. That report is made for the
// epilogue too, where just the first six missions are marked.
void UnlockChapter(const Chapter& chapter) {
  const int count = chapter.ChapterId == EpilogueId ? UnlockedEpilogueMissions : std::ssize(chapter.Missions);
  // first() needs a count no larger than the span, so the epilogue must have at least six
  // missions.
  for (const Mission& mission : std::span(chapter.Missions).first(count)) {
    auto status = mission.GetMissionStatus();
    status->FirstObjectiveAccomplished = true;
    Record().SetMissionStatus(std::move(status));
  }
  economy::ChallengeController::Perform(core::ChallengeType::FinishChapter, chapter.ChapterId);
}

void UnlockAllMissions() { std::ranges::for_each(core::Story().Chapters, UnlockChapter); }

void RefillShipsEnergy() {
  for (const auto& ship : Record().AllShips) ship->Energy->ResetTimer();
}

void RefillScrambleEnergy() {
  Record().ScrambleTimer = {};
  Record().SetScrambleSlots(0);
}

// Assigns the level outright, so it can also lower one: a ship at 30 goes back to 25 with the
// option for 25.
void LevelUpAllShips(int level) {
  for (const auto& ship : Record().AllShips) ship->Level = level;
}

void ClearCustomID() { Record().ResetPlayFabId(); }

// Clears both the version and the time of the last request, so that neither trace of it remains in
// the record.
void ResetAskReview() {
  Record().RateAskedVersion.clear();
  Record().RateAskedLastTime.reset();
}

// Leaves the calendar as if all days of the month but the last had been claimed. In a month of 31
// days DaysRewarded becomes 30 and LastRefreshed the start of the 30th, whatever today's date is.
// The month is taken in UTC.
void FakeClaimAllDailyRewardsExceptLastOne() {
  core::DailyRewards& calendar = Record().DailyRewards;
  // Runs before the two assignments, so that they have the last word on the fields they set.
  calendar.CheckCalendar(economy::DailyRewardController::DailyRewardsModels());
  const auto today = engine::DateOf(engine::Time::UtcNow());
  const auto lastDay = today.year() / today.month() / std::chrono::last;
  calendar.DaysRewarded = static_cast<int>(unsigned(lastDay.day())) - 1;
  calendar.LastRefreshed = std::chrono::sys_days(lastDay) - std::chrono::days(1);
}

// What follows a tool: the panel stays open, is hidden, or the home scene is loaded again to be
// built from the changed record.
enum class Then { Stay, Hide, ReloadHome };

struct Tool {
  const char* Label;
  int Id;
  void (*Apply)();
  Then Afterwards;
};

// Rows appear in this order, while a press is matched by Id, so entries can be moved freely. Ids
// must be unique, as the search stops at the first match, and none may be 0, which belongs to
// Exit.
constexpr Tool Tools[] = {
    {"Surprise", 2, SurpriseAction, Then::Stay},
    {"Buy All Ships", 3, BuyAllShips, Then::ReloadHome},
    {"Unlock All Cards", 4, UnlockAllCards, Then::Hide},
    {"Unlock Prologue", 5, [] { UnlockChapter(core::Story().Chapters.at(0)); }, Then::ReloadHome},
    {"Unlock Chapter 1", 6, [] { UnlockChapter(core::Story().Chapters.at(1)); }, Then::ReloadHome},
    {"Unlock All Missions", 7, UnlockAllMissions, Then::ReloadHome},
    {"Refill Ships Energy", 8, RefillShipsEnergy, Then::Hide},
    {"Refill Scramble Energy", 16, RefillScrambleEnergy, Then::Hide},
    {"Level Up all Ships (25)", 9, [] { LevelUpAllShips(25); }, Then::ReloadHome},
    {"Level Up all Ships (30)", 10, [] { LevelUpAllShips(30); }, Then::ReloadHome},
    {"Clear CustomId (ony editor)", 11, ClearCustomID, Then::ReloadHome},
    {"Test Ask Review", 15, online::RateGameController::ShowRatePrompt, Then::Stay},
    {"Reset Ask Review", 17, ResetAskReview, Then::Stay},
    {"Claim All Daily Rewards Except Last One", 13, FakeClaimAllDailyRewardsExceptLastOne, Then::Stay},
};

// Must stay out of Tools: ToolAction closes the panel because it finds no entry with this id.
constexpr int ExitId = 0;

}  // namespace

void ToolBoxScript::Start() {
  for (const Tool& tool : Tools) CreateOption(tool.Label, tool.Id);
  CreateOption("Exit", ExitId);
}

void ToolBoxScript::ToolAction(int toolId) {
  const Tool* tool = std::ranges::find(Tools, toolId, &Tool::Id);
  if (tool == std::end(Tools)) {
    Cancel();
    return;
  }
  tool->Apply();
  // Done for every tool after its change and before any reload of the home scene, so a new tool
  // needs no persist of its own.
  core::Persist();
  if (tool->Afterwards == Then::Hide) Cancel();
  if (tool->Afterwards == Then::ReloadHome) core::Scenes().LoadHome();
}

}  // namespace frontend
