/*
 * Turns one pointer's press on a card into a tap, a drag or a long tap. OnPointerDown arms the
 * state, LateUpdate times the long tap, OnDrag starts and steers the ghost, and OnPointerUp ends
 * the press and then picks the outcome. EndPress leaves _isDrag and _infoShowed as they are,
 * because OnPointerUp still reads them afterwards; the next press resets them. The discard and
 * combo tutorials narrow what a press may do at several of these points.
 */
#include "action/pad/card_gesture_handler.h"

#include "action/combo/combo_cards_controller.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_drag_zone_script.h"
#include "action/pad/card_script.h"
#include "action/pad/ghost_card_script.h"
#include "action/pad/hold_controller.h"
#include "action/tutorials/pause_tutorial_script.h"
#include "action/tutorials/tutorial_combo_script.h"
#include "action/tutorials/tutorial_discard_script.h"
#include "core/audio/sound_fx_manager.h"
#include "core/clock/time_controller.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "frontend/ships/ship_card_info_script.h"
#include "look/theme.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

// A press shorter than this is plainly a tap, and shows no ring.
constexpr float RingDelay = 0.4f;

bool ComboTutorialRuns() { return TutorialComboScript::GetCurrentStep() != TutorialComboStep::Disabled; }
bool DiscardTutorialIsAt(TutorialDiscardStep step) { return TutorialDiscardScript::GetCurrentStep() == step; }

// Fills up above the finger while a long tap is under way.
Widget& AddLongTapRing(Widget& card, double pressedAt) {
  // The ring is first added once RingDelay has passed, so the arc starts near zero. It is a half
  // circle midway between the delay and the long tap's time, and the cap keeps it at one full
  // turn.
  auto& ring = AddWidget<Drawing>(*CardCanvas().Effects, Centered({72, 72}), [=](Painter& painter, const Rect& box) {
    const auto held = static_cast<float>(Time::Now(Clock::Real) - pressedAt);
    const float share = (held - RingDelay) / (Constants::CARD_SHOW_INFO_LONG_TAP - RingDelay);
    painter.FillRounded(box, box.Width(), look::Ink);
    painter.DrawArc(box.Center(), 28, 8, 0, 360 * std::min(share, 1.f), look::Lime);
    painter.DrawPicture("glyphs/info", box.Inset(18), look::Paper);
  });
  // The ring lies on the effects layer and not in the card, so it is placed by hand. Its centre is
  // 127.5 units above the card's, which puts its lower edge 6.5 above the top of an unscaled card.
  ring.SetCenter(card.Center() - Vec2(0, CardSize.y * 0.75f));
  return ring;
}

// While a card is pressed the pad lets touches through, so that a drop finds the zones under it.
void OpenDropZones(bool open) {
  // Each opening needs its closing call, or the pad stays untouchable and free look stays off.
  // EndPress makes that call.
  CardCanvas().DeckCanvasGroup->Touchable = !open;
  CardCanvas().FreeLookObject->SetActive(!open);
}

}  // namespace

void CardGestureHandler::Awake() { _cardScript = Object().Get<CardScript>(); }

// A gate or a hit can take the card from under the finger. No release comes then, and the pad must not stay deaf.
void CardGestureHandler::OnDestroy() {
  const CanvasCardsController* canvas = Object().GetInParent<CanvasCardsController>();
  // An unfinished press is undone only while the canvas itself is still active.
  if (_pointerDown && canvas && canvas->IsActiveAndEnabled()) EndPress();
}

// Asked anew on each drag event and at the release, so a press that began well can still be
// refused later. Once the info has opened, the release plays nothing.
bool CardGestureHandler::MayMove() const {
  return !_infoShowed && !_cardScript->CardIsInComboContainer() && !CanvasCardsController::ShipIsBusy() &&
         CanvasCardsController::RunIsInPlay() && !PauseTutorialScript::IsShowing();
}

void CardGestureHandler::OnPointerDown(const PointerEvent& event) {
  if (event.Id > FirstTouch || !_cardScript->Playable || !_cardScript->CardIsLastOne()) return;
  _fingerId = event.Id;
  _pointerDown = true;
  // A card can be pressed many times, so what the last press left behind is cleared here.
  _infoShowed = _isDrag = false;
  _longTapStartTime = Time::Now(Clock::Real);
  _cardScript->TapFeedback(true);
  OpenDropZones(true);
}

void CardGestureHandler::LateUpdate() {
  if (!_pointerDown || _infoShowed || _isDrag) return;
  if (ComboTutorialRuns() || !DiscardTutorialIsAt(TutorialDiscardStep::Disabled)) return;
  const double held = Time::Now(Clock::Real) - _longTapStartTime;
  // The reference doubles as the mark that the ring exists, so it is added once per press.
  if (held > RingDelay && !_longTapRing) _longTapRing = AddLongTapRing(*_cardScript, _longTapStartTime);
  // While the run is not in play this test simply repeats each frame, so a card still held opens
  // its info when play comes back.
  if (held > Constants::CARD_SHOW_INFO_LONG_TAP && CanvasCardsController::RunIsInPlay()) ShowInfoCard();
}

void CardGestureHandler::ShowInfoCard() {
  Destroy(_longTapRing);
  // This stops LateUpdate from opening the info again and makes MayMove refuse the rest of the
  // press.
  _infoShowed = true;
  core::SoundFxManager::CardInfo();
  core::GameClock().StopTime(true);
  CardCanvas().CardInfoTutPointer->SetActive(false);
  CardCanvas().ShipCardInfoScript->SetupCardInfo(*_cardScript->Card);
}

// When a tutorial forbids dragging, the press never becomes a drag however far the finger goes,
// and its release is handled as a tap. The minimum distance is scaled by the world unit to compare
// with pointer positions.
bool CardGestureHandler::IsDrag(const PointerEvent& event) {
  if (ComboTutorialRuns() || DiscardTutorialIsAt(TutorialDiscardStep::TutStep2)) return false;
  return glm::distance(event.Position, event.PressPosition) > Constants::DRAG_CARD_MIN_DISTANCE * Screen::WorldUnit();
}

void CardGestureHandler::BeginDrag() {
  Destroy(_longTapRing);
  _cardScript->CreateGhost();
  _isDrag = true;
  TutorialDiscardScript::HideStep1Pointer();
}

void CardGestureHandler::OnDrag(const PointerEvent& event) {
  if (!Follows(event) || !MayMove()) return;
  // Once begun, a drag stays a drag, even if the finger comes back to where it was pressed.
  if (!_isDrag && IsDrag(event)) BeginDrag();
  if (!_isDrag || !_cardScript->ghost) return;
  _cardScript->ghost->SetCenter(event.Position - Vec2(0, Constants::PLAYER_CARD_DRAG_OFFSET_Y * Screen::WorldUnit()));
  CardCanvas().Hold->UpdateHoldResetButton(true);
  // The hint asks the same question as the drop, so it shows just when a release here would send
  // the card to the hold.
  CardCanvas().Hold->DropHint->SetActive(DestinationOf(event.Over.Get()) == Destination::Hold);
}

void CardGestureHandler::EndPress() {
  _pointerDown = false;
  Destroy(_longTapRing);
  OpenDropZones(false);
  CardCanvas().Hold->DropHint->SetActive(false);
}

void CardGestureHandler::OnPointerUp(const PointerEvent& event) {
  if (!Follows(event)) return;
  // The press is closed before the card moves on, so OnDestroy finds nothing left to undo if the
  // move ends the card.
  EndPress();
  _cardScript->TapFeedback(false);
  if (event.Cancelled || !MayMove()) {
    if (_isDrag) _cardScript->GhostGoToPrevPosition();
  } else if (_isDrag) {
    FinishDrag(event.Over.Get());
  } else {
    MoveToCombo();
  }
  // A drop into the hold has already moved the tutorial to its second step, so the pointer comes
  // back only after a drag that did not do what the first step asks.
  if (_isDrag && DiscardTutorialIsAt(TutorialDiscardStep::TutStep1)) TutorialDiscardScript::ShowStep1Pointer();
}

// A drop anywhere on the deck but the card's own stack swaps it between its stack and the hold.
CardGestureHandler::Destination CardGestureHandler::DestinationOf(const GameObject* dropTarget) const {
  if (!dropTarget) return Destination::Combo;
  if (dropTarget == &CardCanvas().HoldDragZone->Object()) return Destination::Hold;
  const auto* zone = dropTarget->Get<CardDragZoneScript>();
  if (!zone && dropTarget != &CardCanvas().DeckDragZone->Object()) return Destination::Combo;
  const bool ownStack = zone && zone->CardDeckPad == _cardScript->Card->CardDeckPad;
  // A card from a stack goes to the hold when dropped on another stack, and back when dropped on
  // its own. A held card dropped on any stack returns to its own.
  return ownStack || _cardScript->CardIsInHold() ? Destination::Deck : Destination::Hold;
}

void CardGestureHandler::FinishDrag(const GameObject* dropTarget) {
  CardCanvas().Hold->UpdateHoldResetButton();
  switch (DestinationOf(dropTarget)) {
    case Destination::Combo: MoveToCombo(); return;
    case Destination::Hold: MoveCardToHold(); return;
    case Destination::Deck: _cardScript->ReturnToOriginalDeck(); return;
  }
}

void CardGestureHandler::MoveToCombo() {
  if (DiscardTutorialIsAt(TutorialDiscardStep::TutStep1)) {
    // The first step refuses to play the card. After a tap there is no ghost, and this call does
    // nothing.
    _cardScript->GhostGoToPrevPosition();
    return;
  }
  if (DiscardTutorialIsAt(TutorialDiscardStep::TutStep2))
    TutorialDiscardScript::SetupStep(TutorialDiscardStep::Disabled);
  TutorialComboScript::Advance(TutorialComboTrigger::Card);
  CardCanvas().ComboCardsController->AddCard(*_cardScript);
}

void CardGestureHandler::MoveCardToHold() {
  if (DiscardTutorialIsAt(TutorialDiscardStep::TutStep1))
    TutorialDiscardScript::SetupStep(TutorialDiscardStep::TutStep2);
  CardCanvas().Hold->AddCard(*_cardScript);
}

}  // namespace action
