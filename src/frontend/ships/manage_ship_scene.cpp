/*
 * Assembles the ship editor's scene and wires it together. BuildEditShips puts two controllers on
 * the screen's root and the tutorial script on an object of its own, then creates the widgets and
 * stores each in the field of the component that will change it. No ship data is read here: the
 * screen stays unfilled until one of ManageShipController's setups runs. Widgets of a column are
 * created in the order in which they stand on the screen.
 */
#include "economy/store/header_script.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/ships/buy_cards_controller.h"
#include "frontend/ships/manage_ship_controller.h"
#include "frontend/ships/ship_card_info_script.h"
#include "frontend/tutorials/edit_ships_tutorial_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float TopBarHeight = 124;

// Adds a card group with two more labels: the title joins the header text on its line, which is
// reached through that text's parent, and the description goes below it in the heading column.
// Both start empty. They are kept in `Labels` with their key, from which
// ManageShipController::SetupView fills them.
CardGroup AddExplainedGroup(ManageShipController& editor, GameObject& list, std::string key, Color color) {
  const CardGroup group = AddCardGroup(list, color);
  GameObject& line = *group.HeaderText->Object().Parent();
  editor.Labels.push_back({std::move(key), look::Label(line, Item(), look::Caption().In(color)),
                           look::Label(*group.Heading, Item(), look::Small().In(look::Mist).Left())});
  return group;
}

void AddCardGroups(ManageShipController& editor, BuyCardsController& cards, GameObject& list) {
  editor.CardsView = cards;
  cards.MovementCardsGroup = AddExplainedGroup(editor, list, "MovementCards", look::Teal);
  cards.SpecialCardsGroup = AddExplainedGroup(editor, list, "SpecialCards", look::Red);
  cards.LockedCardsGroup = AddExplainedGroup(editor, list, "LockedCards", look::Mist);
  cards.OneUseCardsGroup = AddExplainedGroup(editor, list, "DisposableCards", look::Gold);
}

// A word from the flight instructor; hidden at first.
void AddAdvice(GameObject& column, Ref<Widget>& panel, Ref<Text>& text) {
  // The panel and its text are handed back through the reference parameters, which are fields of
  // the tutorial script.
  panel = look::Panel(column, Item(), look::Card(look::Ice), Row(16, {16, 14, 24, 14}));
  panel->Object().Add<look::Entrance>(0.15f);
  look::Icon(*panel, Item(92, 92), "pilots/pigeon");
  text = look::Label(*panel, Grow(), look::Body().Left());
  panel->SetActive(false);
}

}  // namespace

void BuildEditShips(Scene& scene) {
  const auto screen = look::Screen(scene, "EditShips");
  screen.Sky.PlanetSize = 0;
  auto& editor = screen.Root.Add<ManageShipController>();
  auto& cards = screen.Root.Add<BuyCardsController>();
  auto& tutorial = scene.Add(EditShipsTutorialScript::ObjectName).Add<EditShipsTutorialScript>();

  // Starts 124 units down to leave room for the back button and the balance. Those are children of
  // the body and not of the list, so they stay in place while the cards scroll.
  auto& page = Group(screen.Body, Fill({0, TopBarHeight, 0, 0}), Column());
  auto& list = AddWidget<ScrollView>(page, Grow(), Column(24, {look::Margin, 4, look::Margin, 40}));
  editor.Ship = AddShipPresentation(list);
  AddAdvice(list, tutorial.Reminder, tutorial.ReminderText);
  AddAdvice(list, tutorial.TutOutOfCardsStep1, tutorial.TutOutOfCardsStep1Text);
  AddCardGroups(editor, cards, list);

  auto& footer = Group(page, Item(), Column(20, {look::Margin, 20, look::Margin, 32}));
  AddAdvice(footer, tutorial.TutOutOfCardsStep2, tutorial.TutOutOfCardsStep2Text);
  auto& fight = look::Button(footer, Item(420, 104), look::Loud, HANDLER(editor, FightAction));
  // This is the whole footer and not just the key, so ShowFightButton brings back the padding and
  // the key together. The second step's advice sits in here too and cannot be seen while the
  // footer is inactive.
  editor.FightButton = footer;
  editor.FightButtonText = fight.Label;
  footer.SetActive(false);

  editor.CloseButton = look::BackButton(screen.Body, HANDLER(editor, GoBack));
  const Placement balance = At(anchor::TopRight, {-look::Margin, look::Margin + 6}, {440, 64});
  economy::AddHeader(screen.Body, balance);

  auto& info = AddShipCardInfo(scene);
  cards.EditShipCardInfoModal = info;
  economy::AddHeader(look::SafeBody(info), balance);  // again, over the scrim: this is where gold is spent
  AddModalSet(scene, "ModalSetEditShips");

  tutorial.ScrollRect = list;
  tutorial.FirstStepScrollRect = tutorial.TutOutOfCardsStep1;
  // The hands are attached to the keys they point at, so the panel and the fight key must exist by
  // now.
  tutorial.TutBuyPointer = look::PointingHand(*info.BuyButton, Centered({1, 1}, {70, 0}));
  tutorial.TutClosePointer = look::PointingHand(*info.CloseButton);
  tutorial.TutFightPointer = look::PointingHand(fight, Centered({1, 1}, {150, -20}));
}

}  // namespace frontend
