/*
 * Builds the station's widgets and hands those whose text or visibility changes to the home
 * controller, through its public references. Touches go the other way, through handlers bound to
 * the controller's methods. What is read from the record or the story during building is read once
 * and not refreshed here. The controller's methods use the references without checking them, so
 * the station has to be built before they run.
 */
#include "frontend/home/fight_station_view.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/ships/ship_views.h"
#include "frontend/story/chapter_controller.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float SideKeyWidth = 124;
constexpr float SideKeyHeight = 116;
constexpr float ModeKeyHeight = 156;

look::Key& AddSideKey(GameObject& column, Picture icon, Handler handler) {
  return look::TileButton(column, Item(SideKeyWidth, SideKeyHeight), std::move(icon), std::move(handler));
}

// Returns the pill itself, so that the whole dot can be switched on and off by its owner.
GameObject& AddDot(GameObject& key) {
  GameObject& dot = look::Badge(key).Pill;
  dot.Add<look::Breathing>(0.12f);
  return dot;
}

void AddSideKeys(GameObject& page, NewHomeController& home) {
  // Keys stand in the order in which they are added. The quest key has to come first and the daily
  // key second, because the hand and the overlay below are placed by fixed offsets.
  auto& column = Group(page, At(anchor::TopLeft, {look::Margin, 20}, {SideKeyWidth, Fit}), Column(look::Gap));
  auto& quests = AddSideKey(column, "icons/quest", HANDLER(home, RewardsAction));
  home.RewardText = quests.Label;
  home.RewardNotification = AddDot(quests);

  auto& daily = AddSideKey(column, "icons/calendar", HANDLER(home, DailyRewardAction));
  home.DailyRewardText = daily.Label;

  auto& games = AddSideKey(column, "icons/games", HANDLER(home, MoreGamesAction));
  games.Label->Value = core::Tr("HomeMoreGamesText");
  home.VCPMoreGamesButton = games;

  home.QuestTutorialPointer = look::PointingHand(column, At(anchor::TopLeft, {36, 0}, {SideKeyWidth, 90}));
  // The quest lesson's hand reaches down over the daily key: that key's dot stands over the hand.
  Widget& overDaily = Group(column, At(anchor::TopLeft, {0, SideKeyHeight + look::Gap}, {SideKeyWidth, SideKeyHeight}));
  // The overlay starts one key and one gap down, exactly over the daily key, and is added after
  // the hand so that it is drawn above it. A key put in before the daily one would need a larger
  // offset.
  home.DailyRewardNotification = AddDot(overDaily);
}

// The portrait and the story's name are set here for good; the chapter, the mode and the quest
// labels are left empty and handed to the controller.
void AddStoryCard(GameObject& column, NewHomeController& home) {
  auto& card = look::Panel(column, Item(0, 196), look::Card(), Row(18, {18, 16, 20, 16}));
  card.Object().Add<look::Entrance>(0.15f);
  // Shows the pilot of the ship that is current while the page is built.
  look::Icon(card, Item(148, 148), LookOf(core::CurrentShip().Type).Pilot);

  auto& lines = Group(card, Grow(), Column(8, {}, Align::Center));
  auto& top = Group(lines, Item(), Row(12));
  auto& names = Group(top, Grow(), Column(2, {}, Align::Center));
  home.StoryModeText = look::Label(names, Item(), look::Caption().In(look::Red).Left());
  home.ChapterNameText = look::Label(names, Item(), look::Heading().Left().OneLine());
  look::Label(names, Item(), look::Small().In(look::Slate).Left().OneLine(),
              core::Story().GetCurrentChapterChallengeEdition().StoryName());

  auto& key = look::Button(top, Item(212, 96), look::Loud, HANDLER(home, SelectMissionAction));
  // Keeps the key's own style and changes only the wrapping, so a long translation cannot break
  // into a second line.
  key.Label->Style = key.Label->Style.OneLine();
  home.ContinueOnText = key.Label;
  home.ContinueButtonAnimator = key.Object().Add<look::Breathing>();

  auto& quest = Group(lines, Item(0, 34), Row(12));
  // The bar and its text are handed over together with their row, so the quest can be hidden as a
  // whole.
  home.QuestContainer = quest;
  home.QuestProgressBar = look::Bar(quest, Item(130, 22));
  home.QuestText = look::Label(quest, Grow(), look::Small().Left().OneLine());
}

// Returns the content of the key, which can be faded without the key's base showing through its face.
Widget& AddModeKey(GameObject& row, look::KeyStyle style, Handler handler) {
  auto& key = AddWidget<look::Key>(row, Grow(), style, std::move(handler));
  return Group(key, Fill(), Column(2, {22, 20, 20, 12}));
}

// Leaves room for the emblem.
Text& AddModeTitle(GameObject& key) {
  auto& line = Group(key, Item(0, 42), Row(0, {0, 0, 56, 0}));
  return look::Label(line, Grow(), look::Subheading().In(look::Paper).Upper().Left().OneLine());
}

Text& AddModeLine(GameObject& parent, Placement place, Color color = look::Paper) {
  return look::Label(parent, place, look::Small().In(color).Left().OneLine());
}

// The 56 that AddModeTitle keeps free on the right is meant for these 54, so the two sizes have to
// change together.
Shape& AddEmblem(GameObject& key, Color color, Picture glyph, Color tint) {
  auto& emblem = look::Panel(key, At(anchor::TopRight, {-14, 14}, {54, 54}), look::Pill(color));
  look::Icon(emblem, Fill(13), std::move(glyph), tint);
  return emblem;
}

void AddArcadePanel(GameObject& row, NewHomeController& home) {
  // The colour follows the lock at the time of building. A locked key still takes touches:
  // LoadTodayMission answers them with an alert.
  auto& key =
      AddModeKey(row, core::Record().ArcadeUnlocked() ? look::Royal : look::Dim, HANDLER(home, LoadTodayMission));
  // This is the content inside the key, not the key, so fading it leaves the base alone.
  home.ArcadeButton = key;
  home.ArcadeModeNameText = AddModeTitle(key);
  home.ArcadeButtonImage = AddEmblem(key, look::Red, "glyphs/play", look::Paper);
  // Lies in the emblem after the play glyph and, with an inset of 4 against 13, covers it while it
  // is shown: 46 across over 28. The emblem must exist first, as the lock is its child.
  home.ArcadeLock = look::Icon(*home.ArcadeButtonImage, Fill(4), "icons/lock");

  auto& level = Group(key, Item(), Row(10));
  home.ArcadeMissionNameText = AddModeLine(level, Item());
  // One line, so that a long league name shrinks instead of pushing the standing off the key.
  home.ArcadeEggNeededText = look::Label(level, Grow(), look::Small().In(look::Ice).Left().OneLine());
  // The label is its own container: ShowArcadeSegment switches it off for beginners, whose line
  // then holds only the board's name.
  home.EggNeededContainer = home.ArcadeEggNeededText->Object();

  auto& standing = Group(key, Grow(), Row(10));
  home.ArcadeScoreText = look::Label(standing, Item(), look::Caption().In(look::Gold));
  home.ArcadeNameText = AddModeLine(standing, Grow());

  // Anchored to the bottom edge and sized by its text, so it takes no height from the lines above.
  // ShowArcadeData shows the pill only while a countdown runs.
  const auto countdown = look::Tag(key, At(anchor::Bottom, {0, 22}, {Fit, Fit}), look::Plain);
  home.ArcadeCountdownBG = countdown.Pill;
  home.ArcadeCountdownText = countdown.Text;
}

void AddScramblePanel(GameObject& row, NewHomeController& home) {
  auto& key = AddModeKey(row, look::Cool, HANDLER(home, FlashEventAction));
  // The parent of the content is the key itself, so this reference covers the whole panel, base
  // included.
  home.InfoContainer = *key.Object().Parent();
  home.ScrambleAlertLabel = AddModeTitle(key);
  // The line around the label is handed over, not just the label: a hidden label alone would leave
  // its 42 of height in the column. The waiting title below is treated the same way.
  home.ScrambleAlert = *home.ScrambleAlertLabel->Object().Parent();
  home.ScrambleWaitLabel = AddModeTitle(key);
  home.ScrambleWait = *home.ScrambleWaitLabel->Object().Parent();
  AddEmblem(key, look::Ink, "icons/energy", White);

  auto& run = Group(key, Grow(), Row(10));
  home.ScrambleButton = run;
  home.ScrambleButtonLabel = look::Label(run, Item(), look::Body().In(look::Paper).OneLine());
  home.ScrambleRemainingLabel = look::Label(run, Item(), look::Number().In(look::Paper));

  // Takes the same growing room as the run row above. With both active they would split the
  // height, so they are meant to take turns.
  auto& timer = Group(key, Grow(), Row(10));
  home.ScrambleTimer = timer;
  look::Icon(timer, Item(40, 40), "icons/clock");
  home.ScrambleTimerLabel = look::Label(timer, Item(), look::Number().In(look::Paper));
}

// References into widgets that the page owns; it is only a way to return three of them at once,
// and is not kept.
struct Notice {
  Shape& Card;
  Text& Name;
  Text& Desc;
};

Notice AddNotice(GameObject& column, Picture icon) {
  auto& card = look::Panel(column, Item(), look::Card(), Row(12, {14, 12}));
  card.Object().Add<look::Entrance>();
  look::Icon(card, Item(60, 60), std::move(icon));
  auto& lines = Group(card, Grow(), Column(2, {}, Align::Center));
  // Created before the description, which puts it on the line above.
  Text& name = look::Label(lines, Item(), look::Caption().In(look::Violet).Left());
  return {card, name, look::Label(lines, Item(), look::Small().Left())};
}

void AddArcadeNotices(GameObject& page, NewHomeController& home) {
  auto& column = Group(page, At(anchor::TopRight, {-look::Margin, 20}, {520, Fit}), Column(look::Gap));
  // The invitation is for players without an account and is filled in by NoPlayFabAccountCreated.
  // The results card is filled in by ShowArcadeData and put away by CheckResultsAction.
  const Notice invitation = AddNotice(column, "icons/trophy");
  home.ChallengeUnlocked = invitation.Card;
  home.ChallengeUnlockedName = invitation.Name;
  home.ChallengeUnlockedDesc = invitation.Desc;

  const Notice results = AddNotice(column, "icons/gift");
  home.CollectRewards = results.Card;
  home.CollectRewardsName = results.Name;
  home.CollectRewardsDesc = results.Desc;
  // Only the button's label is kept, because its caption is set along with the card's texts. Added
  // last, the button stands to the right of them.
  home.CollectRewardsButton =
      look::Button(results.Card, Item(150, 72), look::Golden, HANDLER(home, CheckResultsAction)).Label;
}

}  // namespace

void AddFightStation(GameObject& page, NewHomeController& home) {
  AddSideKeys(page, home);
  AddArcadeNotices(page, home);
  // The height fits the content, so the band grows upwards from the bottom edge as the story card
  // gets taller.
  auto& modes = Group(page, BottomBand(24, Fit, look::Margin), Column(22));
  AddStoryCard(modes, home);
  auto& row = Group(modes, Item(0, ModeKeyHeight), Row(look::Gap));
  // Comes in 0.1 s after the story card, whose delay is 0.15.
  row.Object().Add<look::Entrance>(0.25f);
  AddArcadePanel(row, home);
  AddScramblePanel(row, home);
}

}  // namespace frontend
