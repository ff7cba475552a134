/*
 * Works the card pad through the driver's pointer: finds and plays cards, clears the row, presses
 * the combo button and answers lessons. Play reads the pad anew before every gesture and picks the
 * next one from where the wanted card lies, so it needs no memory of earlier moves. Tap and Park
 * are the basic gestures, and both pause afterwards. FollowTutorial does one step for each call
 * and is meant to be called again while it returns true.
 */
#include "bot/hands.h"

#include <algorithm>

#include "action/combo/combo_cards_controller.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/pad/hold_controller.h"
#include "action/tutorials/pause_tutorial_script.h"
#include "action/tutorials/tutorial_combo_script.h"
#include "action/tutorials/tutorial_discard_script.h"
#include "bot/cards.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "driver/driver.h"
#include "engine/ui/canvas.h"

namespace bot {

using action::CardCanvas;
using engine::Widget;

namespace {

constexpr double SecondsBetweenTaps = 0.15;
constexpr double DragSeconds = 0.15;
// Until a card has flown to its stack, or a panel has faded in or out.
constexpr double SettleSeconds = 0.45;
// More than it takes to dig through any deck; a pad that ignores the pointer ends here.
constexpr int MostMovesForACard = 200;

bool Is(const engine::GameObject* object, const Card& card) {
  return CardOf(*object->Get<action::CardScript>()->Card, core::CurrentShip()) == card;
}

bool OnTop(const Widget& stack, const Card& card) {
  // The last child is the top card of a stack.
  return stack.Object().ChildCount() > 0 && Is(stack.Object().Children().back(), card);
}

// A player knows this by counting what has been played and parked.
bool Holds(const Widget& stack, const Card& card) {
  return std::ranges::any_of(stack.Object().Children(), [&](const auto* object) { return Is(object, card); });
}

engine::Vec2 PixelOf(Widget& widget) { return engine::Screen::ToPixels(widget.Center()); }
int CardsInRow() { return CardCanvas().ComboCardsController->GetCardsCount(); }

}  // namespace

void Hands::Play(const Card& card) {
  const auto& stacks = CardCanvas().CardsContainers;
  const action::HoldController& hold = *CardCanvas().Hold;
  // The loop ends when the number of cards in the row changes, which is how Play knows that the
  // card has arrived. It also ends when the run is halted, so returning does not prove that the
  // card was played.
  const int before = CardsInRow();
  for (int moves = 0; CardsInRow() == before && !CardCanvas().RunIsHalted(); ++moves) {
    if (moves == MostMovesForACard) throw driver::DriveError("the pad does not give the bot the card it wants");
    const auto stack = std::ranges::find_if(stacks, [&](const auto& each) { return Holds(*each, card); });
    if (OnTop(*hold.CardsContainer, card)) {
      Tap(*hold.CardsContainer);
    } else if (stack == stacks.end()) {
      // No stack has the card and it is not on top of the hold, so it is taken to lie deeper in
      // the hold, which is reset to bring it back.
      Tap(*hold.ResetHold);
    } else if (OnTop(**stack, card)) {
      Tap(**stack);
    } else {
      // Puts the card that covers the wanted one into the hold; the next pass looks at what is now
      // on top.
      Park(**stack);
    }
  }
}

void Hands::TakeBackTheRow() {
  // The count is read once, before the first tap: three cards in the row mean three taps.
  for (int cards = CardsInRow(); cards > 0; --cards) Tap(*CardCanvas().ClearComboButton);
  _game.Wait(SettleSeconds);
}

void Hands::PressCombo() { _game.Tap(*CardCanvas().ComboButton); }

bool Hands::FollowTutorial() {
  using action::TutorialDiscardStep;
  Widget& forward = CardCanvas().CardsContainer(core::CardDeckPadType::verticalUpDeck);
  const TutorialDiscardStep holdStep = action::TutorialDiscardScript::GetCurrentStep();
  // The combo lesson is asked first because its panels may show a ButtonAction too, which the last
  // branch would otherwise tap without waiting for the lesson's mask.
  if (action::TutorialComboScript::GetCurrentStep() != action::TutorialComboStep::Disabled) {
    FollowComboTutorial();
  } else if (action::PauseTutorialScript::IsShowing()) {
    ReadCardInfo();
  } else if (holdStep == TutorialDiscardStep::TutStep1) {
    Park(forward);
  } else if (holdStep == TutorialDiscardStep::TutStep2) {
    Tap(forward);
    TakeBackTheRow();  // The plan starts from an empty row.
  } else if (Widget* goOn = _game.FindWidget("ButtonAction")) {
    Tap(*goOn);
  } else {
    return false;
  }
  return true;
}

void Hands::FollowComboTutorial() {
  const auto& lesson = *engine::Find<action::TutorialComboScript>(action::TutorialComboScript::ObjectName);
  // A tap while the completion mask is still active would come too early for the next panel.
  _game.WaitFor("the lesson's next panel", [&] { return !lesson.TutCompleteMask->Object().IsActive(); });
  Widget* hand = _game.FindWidget("TutorialHand");
  // The hand shows where to tap and goes before the button. With no hand, the button must be
  // there, as it is used unchecked.
  Tap(hand ? *hand : *_game.FindWidget("ButtonAction"));
}

void Hands::ReadCardInfo() {
  _game.Press(PixelOf(CardCanvas().CardsContainer(core::CardDeckPadType::specialDeck)));
  // Held for longer than the long-tap time, so that the card's info opens and settles before the
  // finger lifts.
  _game.Wait(core::Constants::CARD_SHOW_INFO_LONG_TAP + SettleSeconds);
  _game.Release();
  _game.Wait(SettleSeconds);
  _game.Tap("CloseButtonAction");
  _game.Wait(SettleSeconds);
}

void Hands::Tap(Widget& widget) {
  _game.Press(PixelOf(widget));
  _game.Release();
  _game.Wait(SecondsBetweenTaps);
}

void Hands::Park(Widget& stack) {
  // The drag starts at the centre of the stack and ends on the hold's drop zone.
  _game.Drag(PixelOf(stack), PixelOf(*CardCanvas().HoldDragZone), DragSeconds);
  _game.Wait(SecondsBetweenTaps);
}

}  // namespace bot
