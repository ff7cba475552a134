/*
 * Builds the quest screen and the rows of its list. BuildAchievements makes the fixed parts once:
 * two tabs, the scroll list, the notice for an empty list, the tutorial dialog and the modal set.
 * AddQuestTimer and AddChallengeRow are called by AchievementsScript each time it refills the
 * list, so they only create and wire widgets and leave the quest's data to ChallengeRow.
 */
#include "core/text/i18n_manager.h"
#include "economy/quests/achievements_script.h"
#include "economy/quests/challenge_row.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"

namespace economy {

using namespace engine;
using core::Tr;

namespace {

AchievementsTab& AddTab(GameObject& bar, core::AchievementsType type) {
  auto& root = Group(bar, Grow());
  auto& tab = root.Object().Add<AchievementsTab>();
  tab.AchievementsType = type;
  tab.BgColor = look::Panel(root, Fill(), look::Tile(look::Paper));
  tab.BgColor->Object().Add<look::Entrance>();
  tab.TitleText = look::Label(root, Fill({16, 0}), look::Subheading().Upper().OneLine());
  tab.Notification = look::Badge(root).Pill;
  // Added last and filling the whole tab, so that it lies over the plate, the title and the badge.
  look::TapArea(root, Fill(), HANDLER(tab, DefaultAction));
  return tab;
}

// The dialog is part of the quest screen and is built on each visit. AchievementsScript::Start
// shows or hides it through TutorialStepObject, which is why the root is kept.
void AddTutorial(AchievementsScript& quests) {
  const auto dialog = look::Dialog(quests.Object());
  quests.TutorialStepObject = dialog.Root;
  look::Icon(dialog.Body, Item(150, 150), "icons/quest").Object().Add<look::Bobbing>();
  look::Title(dialog.Body, Tr("HomeRewardsButtonText"));
  quests.TutorialStepText = look::Paragraph(dialog.Body);
  look::Button(dialog.Footer, Grow(1, look::ButtonHeight), look::Loud, HANDLER(quests, TutorialButtonAction),
               Tr("ContinueButton"));
}

}  // namespace

void AddQuestTimer(GameObject& list) {
  auto& row = Group(list, Item(0, 52), Row(12, {}, Align::Center));
  auto& timer = row.Object().Add<TimerQuestsScript>();
  look::Icon(row, Item(42, 42), "icons/clock");
  timer.Label = look::Label(row, Item(), look::Body().In(look::Mist).OneLine());
  // The fixed width and the left alignment keep the centred row from shifting as the digits
  // change.
  timer.Number = look::Label(row, Item(150), look::Number().Sized(34).In(look::Ice).Left());
}

ChallengeRow& AddChallengeRow(GameObject& list, bool enters) {
  constexpr int StaggeredRows = 8;
  auto& card = look::Panel(list, Item(), look::Card(), Row(look::Gap, 14));
  // The entrance is staggered by 0.04 for each child of the list, this card included. Under the
  // timer row the first quest gets 0.08, and from the eighth child on the value stays at 0.32, so
  // a long list does not trickle in. Refills after a claim skip it, as their rows have to hold
  // their places.
  if (enters) card.Object().Add<look::Entrance>(0.04f * static_cast<float>(std::min(list.ChildCount(), StaggeredRows)));
  // Sits on the card itself, a direct child of the list, because AchievementsScript finds the rows
  // by asking each child of the list for this component.
  auto& row = card.Object().Add<ChallengeRow>();

  row.Reward = AddWidget<RewardView>(look::Panel(card, Item(112, 132), look::Tile()), Centered({100, 112}));
  auto& words = Group(card, Grow(), Column(4, {}, Align::Center));
  row.ChallengeTitle = look::Label(words, Item(), look::Subheading().Sized(31).Left().OneLine());
  row.ChallengeDesc = look::Label(words, Item(), look::Small().In(look::Slate).Left());
  row.ProgressObject = Group(words, Item(0, 32), Row(12));
  row.ProgressImage = look::Bar(*row.ProgressObject, Grow(1, 22));
  row.ChallengeStatus = look::Label(*row.ProgressObject, Item(), look::Number().Sized(26));

  row.ImageButton = look::Button(card, Item(150, 80), look::Go, HANDLER(row, DefaultAction));
  row.ImageButton->Label->Style.Wraps = false;
  return row;
}

void BuildAchievements(Scene& scene) {
  const auto screen = look::Screen(scene, "Achievements");
  screen.Sky.PlanetSize = 0;
  auto& quests = screen.Root.Add<AchievementsScript>();
  look::BackButton(screen.Body, HANDLER(quests, CloseAction));
  look::ScreenTitle(screen.Body, Tr("HomeRewardsButtonText"));

  auto& tabs = look::Panel(screen.Body, TopBand(128, 88, look::Margin), look::Slot(), Row(8, 8));
  quests.DailyTab = AddTab(tabs, core::AchievementsType::Daily);
  quests.CareerTab = AddTab(tabs, core::AchievementsType::Career);
  // The list starts 224 from the top: the tab bar begins at 128 and is 88 high, which leaves a gap
  // of 8.
  quests.ScrollContent =
      AddWidget<ScrollView>(screen.Body, Fill({0, 224, 0, 0}), Column(22, {look::Margin, 14, look::Margin, 32}));

  quests.AllDone = Group(screen.Body, Centered({520, Fit}), Column(look::Gap));
  look::Showcase(*quests.AllDone, Item(0, 340), "trophy_gold").Target = {0, 0.5f, 0};
  look::Label(*quests.AllDone, Item(), look::Body().In(look::Ice), Tr("AchievementsAllDone"));

  AddTutorial(quests);
  // AchievementsScript::Update reads this set to learn whether a reward still covers the list, so
  // the screen cannot do without it.
  quests.ModalSet = frontend::AddModalSet(scene, "ModalSetChallenge");
}

}  // namespace economy
