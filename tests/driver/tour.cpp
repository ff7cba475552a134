/*
 * Holds the table of named screens and the steps that bring a fresh game to each of them. A
 * `Visit` prepares a data folder, starts the game in it and sets the language; `GoThere` then runs
 * the stop's function and lets the screen settle. The functions build on one another: `BeVeteran`
 * fills the record, `Home`, `Briefing` and `Fly` open a screen on it, and the later ones go on
 * from there. Because they share the game's global record, order matters: what a screen shows has
 * to be in the record before it loads, and a stop that needs a value other than the veteran's sets
 * it after `BeVeteran` has run.
 */
#include "driver/tour.h"

#include <nlohmann/json.hpp>

#include "action/ship/player_controller.h"
#include "action/tutorials/tutorial_combo_script.h"
#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "driver/story.h"
#include "driver/tiles.h"
#include "economy/quests/challenge_controller.h"
#include "economy/raffles/loot_box_content_model.h"
#include "engine/ui/scroll_view.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/results/chapter_completed_script.h"
#include "frontend/results/new_ship_animation_script.h"
#include "frontend/settings/version_script.h"
#include "frontend/ships/buy_cards_controller.h"
#include "frontend/story/chapter_controller.h"
#include "online/arcade/arcade_begin_controller.h"
#include "online/arcade/leaderboard_list.h"
#include "online/backend/play_fab_controller.h"
#include "online/rating/rate_game_controller.h"
#include "online/standings/challenge_awards_script.h"
#include "online/standings/yesterday_standings_script.h"
#include "online/video/monetization_controller.h"
#include "platform/backend/backend_answer.h"
#include "platform/backend/backend_connection.h"
#include "platform/device/device.h"
#include "platform/launch/settings.h"
#include "xpromo/module/velno_cross_promo.h"

namespace driver {
namespace {

using core::CardsController;
using core::Record;
using core::Scenes;
using frontend::ModalSetController;
using enum core::CardType;
using enum core::ShipType;
using Taps = std::initializer_list<std::string_view>;

// The time a screen gets to bring in its parts. `GoThere` adds it after each stop, so a stop waits
// by itself only when it needs longer or goes on to tap.
constexpr double EntranceSeconds = 1.5;
constexpr double LoadingScreenSeconds = 4;
// `Fly` compares with this id to decide whether the player is a veteran, and `BeVeteran` finishes
// the story up to it, so both move together when it changes.
constexpr int NextMission = 305;

// Each as soon as a player could.
void Tap(Driver& game, Taps names) {
  for (const std::string_view name : names) {
    // A widget may belong to a screen that the previous tap has yet to open, so each name is
    // waited for in turn. That lets one list of taps lead through several screens.
    game.WaitFor(name, [&] { return game.FindWidget(name) != nullptr; });
    // A widget can be found before it has finished moving in. The pause gives it time to arrive
    // before the tap.
    game.Wait(0.7);
    game.Tap(name);
  }
}

// The copies go to the ship that is current at the time, so `CurrentShipIndex` has to be set
// before the call. A count of zero or less gives nothing.
void Give(core::CardType type, int copies) {
  while (copies-- > 0) CardsController::AddCard(*CardsController::GetCard(type), core::CurrentShip());
}

// Without a time the box keeps `TimeStarted` unset and stays locked. With one, the start is dated
// back from now: 600 means that unlocking began ten minutes ago.
void StoreBox(core::LootBoxSizeType size, std::optional<double> unlockedSecondsAgo = {}) {
  const auto box = std::make_shared<core::LootBoxModel>();
  box->placeholder = false;
  box->lootBoxSize = size;
  if (unlockedSecondsAgo) box->TimeStarted = core::LootBoxModel::CurrentTimeInSeconds() - *unlockedSecondsAgo;
  Record().AddLootBoxToWareHouse(box);
}

// A player in the third chapter, past every lesson, with something of everything.
void BeVeteran() {
  using core::Progress;
  // Pointers to members let one loop set all these flags. A new lesson with a flag of its own
  // belongs in this list, or it may stand in the way of the stops that start from a veteran.
  for (bool Progress::*done :
       {&Progress::TutorialComboDone, &Progress::AvoidMissionSelectDone, &Progress::FirstLevelsPointersDone,
        &Progress::OutOfCardsBuyTutorialDone, &Progress::QuestTutorialDone, &Progress::FirstBoxCollected,
        &Progress::FirstTimeScrambleTutorialDone, &Progress::FirsTimeArcadeTutorialDone,
        &Progress::ArcadeRookieUnlocked}) {
    Record().*done = true;
  }
  PlayUpTo(NextMission);
  GiveStoryCards(NextMission);
  core::ShipModel::BuyShip(ShipTypeBomber);
  // The level, the energy and the cards below go to the current ship, so the index is settled
  // first.
  core::Status().CurrentShipIndex = 0;
  core::CurrentShip().Level = 7;
  core::CurrentShip().Energy->SpentEnergy(13);
  // The stops count on these cards: `reward-merge` and `card-merged` hand out one more of the same
  // type, and `editor-special` taps it in the editor. `reward-new-card` uses a type that is not
  // given here.
  Give(CardGatlingGun, 3);
  Give(DisposableCardShieldBig, 2);
  Record().TotalGoldAmount = 12'345;
  Record().totalDiamondAmount = 17;
  Record().EditShipsTipTimesShown = 10;
  Record().RateAskedVersion = "1.0";
  // The order of the three boxes is part of the tour, since the warehouse stops tap them by
  // number. The first began 100,000 seconds ago, nearly 28 hours, and is the one that `box-ready`
  // opens; the second is ten minutes in, for `box-unlocking`; the third has not been started, for
  // `box-locked`.
  StoreBox(core::LootBoxSizeType::Small, 100'000);
  StoreBox(core::LootBoxSizeType::Big, 600);
  StoreBox(core::LootBoxSizeType::Medium);
  // As a launch would, so that the quests count the level given above.
  economy::ChallengeController::RefreshArchievements();
}

// Loads the scene directly, whatever screen is open, and returns once it is open and the taps are
// done. The record must be ready before the call.
void Open(Driver& game, std::string_view scene, Taps taps = {}) {
  Scenes().LoadScene(scene);
  game.Frame();
  game.Until(scene);
  Tap(game, taps);
}

// Each call runs `BeVeteran` again, which would store another three boxes, so a stop calls it once
// and uses `Open` to come back to the home screen.
void Home(Driver& game, Taps taps = {}) {
  BeVeteran();
  Open(game, "NewHome", taps);
}

// The home of a player who has just finished the prologue.
void EarlyHome(Driver& game, Taps taps = {}) {
  PlayUpTo(101);
  Open(game, "NewHome", taps);
}

// The mission is selected before the scene loads, so that the briefing finds it.
void Briefing(Driver& game, Taps taps = {}) {
  BeVeteran();
  Scenes().SelectMission(*core::Story().GetMission(NextMission));
  Open(game, "LevelBegin", taps);
}

void Fly(Driver& game, int missionId, Taps taps = {}) {
  // Other missions start on the record as it is. The lesson stops, with ids from 41 to 49, depend
  // on that: `BeVeteran` would mark the combo lesson and others as done.
  if (missionId == NextMission) BeVeteran();
  StartMission(game, missionId);
  game.Wait(2);
  Tap(game, taps);
}

// Lays the top card of one stack on another, as a finger would.
void DragCard(Driver& game, std::string_view from, std::string_view to) {
  // Both widgets must be on screen already, since nothing here waits for them. The two seconds in
  // `Fly` see to that for the stop that uses this.
  const auto pixel = [&](std::string_view name) { return engine::Screen::ToPixels(game.FindWidget(name)->Center()); };
  game.Drag(pixel(from), pixel(to));
  game.Wait(1);
}

// Brings a widget of a list into view without touching it.
void ScrollTo(Driver& game, engine::Widget& widget) {
  // Climbs from the widget to the root and scrolls each list on the way, so a list inside another
  // list is handled too.
  for (engine::Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
    if (auto* list = dynamic_cast<engine::ScrollView*>(above)) list->ScrollTo(widget);
  }
  game.Wait(1);
}

// With the run's one video already seen, when `videoSeen`.
void Crash(Driver& game, Taps taps = {}, bool videoSeen = false) {
  // The run has to exist before the rest: the video is booked on it, and the ship is taken from
  // it. The shield goes first so that the damage reaches the ship, and the wait ends at the screen
  // that offers to go on.
  Fly(game, NextMission);
  if (videoSeen) core::Hub().MonetizationController->ActionLoopMonetizationUsed(online::MonetizationType::Ad, 1);
  core::Hub().PlayerController()->ForceDisableShield();
  core::Hub().PlayerController()->PlayerDamageReceived();
  game.Until("outOfShips");
  Tap(game, taps);
}

// Opens the screen directly instead of playing the stacks empty. With no taps it returns at once
// and leaves the waiting to `GoThere`.
void RunOutOfCards(Driver& game, int missionId, Taps taps = {}) {
  Fly(game, missionId);
  Scenes().LoadOutOfCards();
  Tap(game, taps);
}

void EndRun(Driver& game, std::string_view result, Taps taps) {
  // The run is given its earnings before it ends, so that the result screen has points, gold, a
  // diamond and a box to count up. The 1250 points also have to stay above the rival's 500 for
  // `arcade-climb`.
  core::Status().AddCurrentActionLoopPointsAmount(1250, 1);
  core::Status().AddCurrentActionLoopGoldAmount(96, 1);
  core::Status().AddCurrentActionLoopDiamondAmount(1);
  core::Status().AddCurrentActionLoopLootBoxAmount(1);
  Scenes().EndActionLoop(false);
  game.Until(result);
  game.Wait(EntranceSeconds);
  Tap(game, taps);
}

// A shorter list is filled up with false: `{true}` means that the first goal is met and the other
// two are missed. The goals are set after `Fly`, because `StartMission` recalls the saved ones,
// and before the run ends, when they are judged. The mission must have at least three goals.
void Result(Driver& game, std::array<bool, 3> met, Taps taps = {}) {
  Fly(game, NextMission);
  for (size_t i = 0; i < met.size(); ++i) core::Hub().CurrentMission()->Goals()[i]->accomplished = met[i];
  EndRun(game, "MissionEnd", taps);
}

void Scramble(Driver& game, Taps taps = {}) {
  Home(game, {"FlashEventAction"});
  // Waits for the ship instead of a scene's name, so it does not matter which scene the event
  // picks.
  game.WaitFor("the run", [] { return core::Hub().PlayerController() != nullptr; });
  game.Wait(2);
  Tap(game, taps);
}

void AfterRun(Driver& game, core::ContinueStruct due, std::string_view scene, Taps taps = {}) {
  BeVeteran();
  Scenes().SelectMission(*core::Story().GetMission(210));
  // What is due after the run is put in place by hand, so no run has to be played. It must be
  // there before the scene opens, and it replaces whatever was due before.
  Scenes().CurrentContinueStruct = std::move(due);
  Open(game, scene, taps);
}

void Reward(Driver& game, const economy::LootBoxContentModel& content, Taps taps = {}) {
  Home(game);
  // The callback keeps its own copy of the content. The caller's is often a temporary that is gone
  // once `Reward` returns, while the modal set may load some frames later.
  Scenes().LoadModalSetAdditive([content](ModalSetController& modals) { modals.ShowLootBoxContentModals(content); });
  Tap(game, taps);
}

economy::LootBoxContentModel FighterCard(core::CardType type) {
  // The two arrays run in parallel: the card at an index goes to the ship type at the same index,
  // so they need the same length.
  return {.SpecialCardArray = {CardsController::GetCard(type)}, .SpecialCardShipTypeArray = {ShipTypeFighter}};
}

online::LeaderboardResponse BusyBoard() {
  online::LeaderboardResponse board{.leaderboard = "Segment1Daily"};
  int place = 0;
  for (const char* name : {"Nebula Nina", "Otto", "Wolfgang Maximilian Meyer", "Ada", "Zoé", "Pip", "Goldie", "Rex"}) {
    // The fourth row, place 3 counted from zero, carries the player's own id, so the list can tell
    // which row is the player's. Scores fall by 990 a place: 12,400 at the top, 9,430 for the
    // player and 5,470 at the bottom. The long and the accented name try out the layout.
    const std::string id = place == 3 ? online::PlayFab().PlayFabPlayerId : name;
    board.results.Leaderboard.push_back({place, name, id, 12'400 - place * 990});
    ++place;
  }
  return board;
}

// Three games for the list, drawer and single panel, and one for the full-screen promotion, served below `folder`.
void PublishPromotion(const tests::ScratchFolder& folder) {
  const auto publish = [&](const std::string& game, const std::string& kind, const std::string& fixture,
                           const std::string& mark = "-") {
    // The name is made of game, mark and fixture, as in "egg-banner.jpg". The mark keeps copies of
    // one fixture apart: the screenshots become "egg1shot.jpg" to "egg4shot.jpg", while the third
    // game's banner, made from the same picture, is "moon-shot.jpg". The name is returned because
    // the listing refers to the file by it.
    const std::string name = game + mark + fixture;
    folder.Write("server/xpromo/" + game + "/" + kind + "/" + name,
                 tests::ReadFile(tests::Fixture("xpromo/" + fixture)));
    return name;
  };
  // Publishes the files while it builds the entry, so an entry cannot name a file that was not
  // written. The second game's banner and preview share a fixture and so a name; the file is then
  // written twice with the same content.
  const auto listing = [&](const std::string& game, const std::string& appName, const std::string& banner) {
    nlohmann::json entry = {{"folderName", game},
                            {"appName", appName},
                            {"androidUrl", "https://store.example/" + game},
                            {"androidBundleId", "org.example." + game},
                            {"videoClip", publish(game, "video", "clip.mp4")},
                            {"videoPreviewImage", publish(game, "image", "preview.jpg")},
                            {"bannerImage", publish(game, "image", banner)},
                            {"iconImage", publish(game, "image", "icon.jpg")}};
    for (const std::string n : {"1", "2", "3", "4"}) entry["screenshot" + n] = publish(game, "image", "shot.jpg", n);
    return entry;
  };
  // `PromotingHome` waits for exactly three games, so its count changes with this list.
  const nlohmann::json games = {listing("egg", "Egg Run", "banner.jpg"), listing("frog", "Frog Prince", "preview.jpg"),
                                listing("moon", "Moon Hop", "shot.jpg")};
  folder.Write("server/xpromo/starhand/starhand.json", nlohmann::json{{"promoGameData", games}}.dump());
  nlohmann::json global = listing("cup", "Comet Cup", "banner.jpg");
  global["largeImage"] = publish("cup", "image", "large.jpg");
  folder.Write("server/xpromo/global.json", global.dump());
}

xpromo::VelnoCrossPromo& Promotion() { return *xpromo::VelnoCrossPromo::Instance; }

// The home of a veteran, once the promoted games have come with all their pictures and videos.
void PromotingHome(Driver& game, Taps taps = {}) {
  Home(game);
  // The files arrive one by one, and a stop reached too early would show gaps. The wait needs the
  // server that `InOwnFolder` starts for stops marked with a final `true`; a stop that comes
  // through here without that mark has nothing to wait for.
  game.WaitFor("the promoted games", [] {
    const xpromo::VelnoCrossPromo& promo = Promotion();
    const auto complete = [](const auto& entry) {
      return entry->clipAvailable && entry->iconImageAvailable && entry->bannerImageAvailable &&
             entry->previewImageAvailable && std::ranges::count(entry->screenshotAvailable, false) == 0;
    };
    return promo.promoGames.size() == 3 && std::ranges::all_of(promo.promoGames, complete) && promo.globalPromoGame &&
           promo.globalPromoGame->largeImageAvailable && promo.globalPromoGame->iconImageAvailable;
  });
  Tap(game, taps);
}

online::PreviousLeaderboardResults Yesterday() { return {BusyBoard(), BusyBoard(), {"Top10", 3, 3, 9, {5, 2000}}}; }

void Arcade(Driver& game, Taps taps = {}) {
  Home(game, {"LoadTodayMission"});
  // Whichever ship is the day's, it is not news.
  for (const core::ShipType ship : {ShipTypeHarvester, ShipTypeScout}) core::ShipModel::BuyShip(ship);
  game.Until("ArcadeBegin");
  game.Wait(1);
  // A player without a name is asked for one first. The stops `arcade-name` and `arcade-sign-in`
  // stay at that question, and the others answer it here.
  game.Type("Ada");
  game.Tap("SaveButtonAction");
  game.Wait(LoadingScreenSeconds);
  Tap(game, taps);
}

void ArcadeRun(Driver& game, Taps taps = {}) {
  Arcade(game, {"FightAction"});
  // Both screens have a widget called "FightAction". Waiting for the editor in between keeps the
  // second tap from landing on the first screen again.
  game.Until("EditShips");
  Tap(game, {"FightAction"});
  // The day's level decides the scene's name, so it is read at this point and not written down.
  game.Until(online::PlayFab().CurrentArcadeLevel->level);
  game.Wait(1);
  Tap(game, taps);
}

// Another pilot with a score on today's board, ahead of a player who has none yet, so that a run can climb past
// them. Calls reach the backend in turn, so these are done before the player signs in.
void PutRivalOnTheBoard() {
  const platform::AppSettings& settings = platform::Settings();
  // The rival has to be in the same title as the game, which depends on the kind of build.
  const std::string title = platform::IsDevelopmentBuild ? settings.DevelopmentTitleId : settings.ProductionTitleId;
  const nlohmann::json score = {{"functionName", "UploadArcadeScore"},
                                {"functionParameter",
                                 {{"fighterLv", 1},
                                  {"rocketLv", 1},
                                  {"goldDroneLv", 1},
                                  {"lightningLv", 1},
                                  {"version", core::Constants::PLAYFAB_VERSION},
                                  {"score", 500}}}};
  platform::BackendConnection& backend = platform::Backend();
  const auto ignore = [](const platform::BackendAnswer&) {};
  // Comes first because the two calls after it are made as the player who signed in here. The
  // account is created if there is none yet.
  backend.SignInPlayer(online::PlayFab(), "LoginWithCustomId",
                       {{"titleId", title}, {"customId", "rival"}, {"createAccount", true}}, ignore);
  backend.CallAsPlayer(online::PlayFab(), "UpdateDisplayName", {{"displayName", "Otto"}}, ignore);
  backend.CallAsPlayer(online::PlayFab(), "ExecuteFunction", score, ignore);
}

void ArcadeResult(Driver& game, Taps taps = {}) {
  ArcadeRun(game);
  EndRun(game, "ArcadeEnd", taps);
}

// clang-format off
constexpr Stop Stops[] = {
    // First steps
    {"intro", [](Driver&) {}},
    {"consent", [](Driver&) { Scenes().LoadGDPRConsent(); }},
    {"story-film", [](Driver& game) { Open(game, "IntroAnimation", {"TapToSkipAction"}); }},
    {"update", [](Driver& game) { Open(game, "updateAvailable"); }},
    {"welcome", [](Driver& game) { Open(game, "WelcomeFirstTime"); }},
    {"loading", [](Driver& game) {
       // The loading screen is laid over a finished home screen, so that there is something
       // beneath it.
       Home(game);
       Scenes().LoadModalSetAdditive([](ModalSetController& modals) { modals.ShowLoadingScreen(); });
     }},

    // Lessons
    {"lesson-combo", [](Driver& game) { Fly(game, 41); }},
    {"lesson-combo-done", [](Driver& game) {
       Fly(game, 41);
       // Jumps to the step directly instead of playing the combo that leads there.
       action::TutorialComboScript::SetupStep(action::TutorialComboStep::TutStep4);
     }},
    {"lesson-reminder", [](Driver& game) { Fly(game, 42); }},
    {"lesson-mines", [](Driver& game) { Fly(game, 45); }},
    {"lesson-card-info", [](Driver& game) { Fly(game, 46); }},
    {"lesson-hold", [](Driver& game) { Fly(game, 48); }},
    {"lesson-hold-reset", [](Driver& game) { Fly(game, 49); }},
    {"lesson-ship", [](Driver& game) { Open(game, "TutShipIncomplete"); }},
    {"lesson-diagonals", [](Driver& game) { Open(game, "TutShipNewDiagonals"); }},
    {"lesson-threes", [](Driver& game) { Open(game, "TutShipNew3cards"); }},
    {"lesson-refill", [](Driver& game) { RunOutOfCards(game, 43); }},
    {"lesson-buying", [](Driver& game) { RunOutOfCards(game, 43, {"HardCurrencyButtonAction"}); }},
    {"lesson-quests", [](Driver& game) { EarlyHome(game, {"RewardsAction"}); }},
    {"lesson-scramble", [](Driver& game) { EarlyHome(game, {"FlashEventAction"}); }},
    {"lesson-arcade", [](Driver& game) {
       Home(game);
       // `Home` has just marked this lesson as done, so the flag is taken back afterwards, before
       // the tap that looks at it.
       Record().FirsTimeArcadeTutorialDone = false;
       Tap(game, {"LoadTodayMission"});
     }},

    // Home
    {"home-new", [](Driver& game) { Open(game, "NewHome"); }},
    {"home-early", [](Driver& game) { EarlyHome(game); }},
    {"home", [](Driver& game) { Home(game); }},
    {"home-waiting", [](Driver& game) {
       // Set ahead of the run, and `BeVeteran` leaves it alone. The home screen is then opened a
       // second time, after the arcade result, to show what is waiting.
       Record().SetScrambleSlots(core::Constants::SCRAMBLE_MAX_SLOTS);
       ArcadeResult(game);
       Open(game, "NewHome");
     }},
    {"hangar", [](Driver& game) { Home(game, {"HangarAction"}); }},
    {"warehouse", [](Driver& game) { Home(game, {"WarehouseAction"}); }},
    {"box-unlocking", [](Driver& game) { Home(game, {"WarehouseAction", "BoxTapped#2"}); }},
    {"box-locked", [](Driver& game) { Home(game, {"WarehouseAction", "BoxTapped#3"}); }},
    {"box-ready", [](Driver& game) {
       Home(game, {"WarehouseAction", "BoxTapped"});
       // Its first reward enters once the box has burst open.
       game.WaitFor("the box to open", [] { return !engine::Find("BoxOpening"); });
     }},
    {"alert", [](Driver& game) { EarlyHome(game, {"LoadTodayMission"}); }},
    {"rating", [](Driver& game) {
       EarlyHome(game);
       online::RateGameController::ShowRatePrompt();
     }},
    {"settings", [](Driver& game) { Home(game, {"SettingsAction"}); }},
    {"languages", [](Driver& game) { Home(game, {"SettingsAction", "LanguageAction"}); }},
    {"reset-question", [](Driver& game) { Home(game, {"SettingsAction", "ResetProgressAction"}); }},
    {"settings-end", [](Driver& game) { Home(game, {"SettingsAction", "Version"}); }},
    {"tool-box", [](Driver& game) {
       Home(game, {"SettingsAction", "Version"});
       // The tap before this has already waited for the widget, so it can be looked up directly.
       // Holding a tenth of a second longer than the script asks for makes sure that the press
       // counts as long.
       game.Press(*game.ReachablePixel(*game.FindWidget("Version")));
       game.Wait(frontend::VersionScript::HoldSeconds + 0.1);
       game.Release();
     }},

    // Economy
    {"store", [](Driver& game) { Home(game, {"OpenStore"}); }},
    {"video", [](Driver& game) { Home(game, {"OpenStore", tiles::VideoDeal}); }},
    {"store-short", [](Driver& game) { Home(game, {"OpenStore", tiles::ThirdGoldPack}); }},
    {"quests", [](Driver& game) { Home(game, {"RewardsAction"}); }},
    {"quests-career", [](Driver& game) { Home(game, {"RewardsAction", tiles::CareerQuestsTab}); }},
    {"daily-reward", [](Driver& game) { Home(game, {"DailyRewardAction"}); }},
    {"reward-gold", [](Driver& game) { Reward(game, {.GoldAmount = 1200}); }},
    {"reward-diamonds", [](Driver& game) { Reward(game, {.DiamondAmount = 5}); }},
    {"reward-one-use", [](Driver& game) {
       Reward(game, {.DisposableSpecialCardArray = {CardsController::GetCard(DisposableCardKamikaze)}});
     }},
    {"reward-new-card", [](Driver& game) { Reward(game, FighterCard(CardPulseLaser)); }},
    {"reward-merge", [](Driver& game) { Reward(game, FighterCard(CardGatlingGun)); }},
    {"card-merged", [](Driver& game) { Reward(game, FighterCard(CardGatlingGun), {"SecondaryAction"}); }},

    // Ships
    {"editor", [](Driver& game) { Briefing(game, {"ManageButtonAction"}); }},
    {"editor-move", [](Driver& game) { Briefing(game, {"ManageButtonAction", "CardLeft2Item"}); }},
    {"editor-special", [](Driver& game) { Briefing(game, {"ManageButtonAction", "CardGatlingGunItem"}); }},
    {"editor-locked", [](Driver& game) {
       Briefing(game, {"ManageButtonAction"});
       // The list can be looked up once the editor is open, and its locked section lies further
       // down.
       game.Until("EditShips");
       ScrollTo(game, *engine::Find<frontend::BuyCardsController>("EditShips")->LockedCardsGroup.Section);
     }},
    {"catalogue", [](Driver& game) {
       Home(game);
       Scenes().LoadBuyShip();
     }},
    {"catalogue-deck", [](Driver& game) {
       Home(game);
       Scenes().LoadBuyShip();
       Tap(game, {tiles::ScoutInfo});
     }},

    // A mission
    {"map", [](Driver& game) { Home(game, {"SelectMissionAction"}); }},
    {"map-early", [](Driver& game) { EarlyHome(game, {"SelectMissionAction", "RateLaterAction"}); }},
    {"briefing", [](Driver& game) { Briefing(game); }},
    {"out-of-energy", [](Driver& game) {
       // `Briefing` calls `BeVeteran`, which spends 13 more, so 49 are spent in all before the
       // fight key is tapped.
       core::CurrentShip().Energy->SpentEnergy(36);
       Briefing(game, {"FightButton"});
     }},
    {"mission", [](Driver& game) { Fly(game, NextMission); }},
    {"mission-first", [](Driver& game) { Fly(game, 101); }},
    {"hold-special", [](Driver& game) {
       Fly(game, NextMission);
       DragCard(game, "specialDeck", "Hold");
     }},
    {"combo", [](Driver& game) {
       Fly(game, NextMission);
       // Uses the driver's own tap, without the pauses of `Tap`, so the three cards follow one
       // another closely.
       for (const char* stack : {"verticalUpDeck", "horizontalRightDeck", "verticalUpDeck"}) game.Tap(stack);
     }},
    {"help", [](Driver& game) { Fly(game, 43, {"HelpAction"}); }},
    {"pause", [](Driver& game) { Fly(game, NextMission, {"PauseButtonAction"}); }},
    {"out-of-cards", [](Driver& game) { RunOutOfCards(game, NextMission); }},
    {"refill", [](Driver& game) { RunOutOfCards(game, NextMission, {"HardCurrencyButtonAction"}); }},
    {"out-of-ships", [](Driver& game) { Crash(game); }},
    {"out-of-ships-again", [](Driver& game) { Crash(game, {}, true); }},
    {"game-over", [](Driver& game) { Crash(game, {"GiveUpAction"}); }},
    {"result", [](Driver& game) { Result(game, {true, true, false}); }},
    {"result-missed", [](Driver& game) { Result(game, {false, true, false}); }},
    {"double-xp", [](Driver& game) { Result(game, {true}, {"XpMultiplierButtonAction"}); }},
    {"double-gold", [](Driver& game) { Result(game, {true}, {"GoldMultiplierButtonAction"}); }},
    {"level-up", [](Driver& game) { AfterRun(game, {.RaisedLevels = {"7"}}, "RaisedLevel"); }},
    {"supplies", [](Driver& game) { AfterRun(game, {.SuppliesRecovered = 1}, "SuppliesRecovered"); }},
    {"supplies-full", [](Driver& game) {
       // Together with the three boxes from `BeVeteran` this makes four, so that the recovered
       // supplies find the warehouse full.
       StoreBox(core::LootBoxSizeType::Small);
       AfterRun(game, {.SuppliesRecovered = 1}, "SuppliesRecovered");
     }},
    {"chapter-done", [](Driver& game) {
       Scenes().SelectMission(*core::Story().GetMission(210));
       Scenes().LoadChapterCompleted([](frontend::ChapterCompletedScript& screen) { screen.Setup(ShipTypeBomber); });
       game.Until("ChapterCompleted");
     }},
    {"new-ship", [](Driver& game) {
       Scenes().LoadNewShipAnimation(
           [](frontend::NewShipAnimationScript& screen) { screen.SetupShip(ShipTypeScout, false); });
       // With the wait in `GoThere` the animation gets three seconds in all.
       game.Wait(EntranceSeconds);
     }},

    // Scramble and arcade
    {"scramble", [](Driver& game) { Scramble(game); }},
    {"scramble-resting", [](Driver& game) {
       // With the slots set to the maximum before the home screen opens, the tap leads to the
       // resting screen instead of a run.
       Record().SetScrambleSlots(core::Constants::SCRAMBLE_MAX_SLOTS);
       Home(game, {"FlashEventAction"});
     }},
    {"scramble-pause", [](Driver& game) { Scramble(game, {"PauseButtonAction"}); }},
    {"scramble-result", [](Driver& game) {
       Scramble(game);
       EndRun(game, "InstantActionEnd", {});
     }},
    {"arcade-name", [](Driver& game) { Home(game, {"LoadTodayMission"}); }},
    {"arcade-sign-in", [](Driver& game) { Home(game, {"LoadTodayMission", "FbConnectButtonAction"}); }},
    {"arcade", [](Driver& game) {
       Arcade(game);
       auto& list = *engine::Scenes::Active().FindRoot<online::ArcadeBeginController>()->List;
       // Replaces the list's content with the made-up board. `Arcade` comes first because the
       // screen must be open and the board needs the player's id.
       list.Show([&list] { list.FillLeaderboardContent(BusyBoard()); });
     }},
    {"arcade-friends", [](Driver& game) { Arcade(game, {"FriendsLeaderboardAction"}); }},
    {"arcade-offline", [](Driver& game) {
       Arcade(game);
       core::Utils::ShowAlertNoInternet();
     }},
    {"arcade-rename", [](Driver& game) { Arcade(game, {"SettingsAction"}); }},
    {"arcade-run", [](Driver& game) { ArcadeRun(game); }},
    {"arcade-pause", [](Driver& game) { ArcadeRun(game, {"PauseButtonAction"}); }},
    {"arcade-result", [](Driver& game) { ArcadeResult(game); }},
    {"arcade-climb", [](Driver& game) {
       // Has to precede the visit to the arcade, where the player gets a name and a place on the
       // board.
       PutRivalOnTheBoard();
       ArcadeResult(game, {"GameOverContinueButtonPressed"});
     }},
    {"standings", [](Driver& game) {
       Arcade(game);
       Scenes().LoadYesterdayStandings([](online::YesterdayStandingsScript& screen) { screen.SetupView(Yesterday()); });
     }},
    {"award", [](Driver& game) {
       Home(game);
       Scenes().LoadChallengeAwards([](online::ChallengeAwardsScript& screen) { screen.SetupView(Yesterday()); });
     }},
    {"friends-standings", [](Driver& game) {
       Arcade(game);
       Scenes().LoadYesterdayFriendsStandings(
           [](online::YesterdayFriendsStandingsScript& screen) { screen.SetupView(Yesterday()); });
     }},

    // The maker's other games
    {"more-games", [](Driver& game) { PromotingHome(game, {"MoreGamesAction"}); }, true},
    {"more-games-offline", [](Driver& game) { Home(game, {"MoreGamesAction"}); }},
    {"promo-drawer", [](Driver& game) {
       PromotingHome(game);
       // Called on the module directly, once `PromotingHome` has seen the pictures arrive.
       Promotion().ShowDrawer(xpromo::VelnoCrossPromo::TransitionSeconds, true);
     }, true},
    {"promo-single", [](Driver& game) {
       PromotingHome(game);
       Promotion().ShowSingleGame(xpromo::VelnoCrossPromo::TransitionSeconds, {-450, -300}, 5);
     }, true},
    {"promo-full", [](Driver& game) {
       PromotingHome(game);
       Promotion().ShowFullscreenPromo(true);
     }, true},
};
// clang-format on

}  // namespace

// The table is static, so the span stays valid for the whole program.
std::span<const Stop> TourStops() { return Stops; }

Visit::Visit(const Stop& stop, Launch launch, const std::string& language)
    : _stop(stop), _game(InOwnFolder(std::move(launch))) {
  _game.WaitFor("the record", [] { return core::Status().currentProgress() != nullptr; });
  Record().Language = language;
  // The record and the text manager each hold the language, so both are set, and before `GoThere`
  // opens any screen.
  core::I18nManager::Instance().SetLocale(language);
}

Launch Visit::InOwnFolder(Launch launch) {
  // The consent is on file before the game starts, so its question does not come up by itself; the
  // `consent` stop opens it on purpose. `Write` returns the file's path, and its parent is the
  // data folder.
  launch.Platform.DataFolder = _folder.Write("data/preferences.json", R"({"GDPRConsent": 1})").parent_path();
  launch.Platform.SettingsFile = _folder.Path() / "settings.json";
  launch.Platform.LogErrorsOnly = true;
  if (_stop.PromotesGames) {
    PublishPromotion(_folder);
    // The files are published before the server starts, and the server is kept in a member so that
    // it goes on answering while the game runs.
    launch.Platform.Server = _server.emplace(_folder.Path() / "server").Url();
  }
  return launch;
}

void Visit::GoThere() {
  _stop.Reach(_game);
  _game.Wait(EntranceSeconds);
}

}  // namespace driver
