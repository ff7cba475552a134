/*
 * Parks cards under one container and keeps the reset button in step with them.
 * UpdateHoldResetButton works out the button's state afresh from the container and the pad, and
 * starts a tween only when that state changes. The three tween builders each bring the button from
 * whatever state it was left in to the one wanted.
 */
#include "action/pad/hold_controller.h"

#include "action/pad/blink.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "core/helpers/utils.h"

namespace action {

using namespace engine;

namespace {

constexpr float ButtonFadeSeconds = 0.2f;

}  // namespace

HoldController* HoldController::Script() { return FindWithTag<HoldController>(core::Constants::TAG_CANVAS_CARDS_HOLD); }

void HoldController::Start() { core::Utils::TutorialObjectInitialConfig(ResetHold.Get()); }

void HoldController::AddCard(CardScript& card) {
  // The ghost is made while the card is still under its old parent, and sent off only once the
  // card is in the container.
  card.CreateGhost();
  card.Object().SetParent(*CardsContainer);
  card.MoveGhostToStack();
}

void HoldController::ClearHold() {
  DestroyChildren(*CardsContainer);
  UpdateHoldResetButton();
}

void HoldController::UpdateHoldResetButton(bool forceHide) {
  using enum HoldButtonStatus;
  const bool wanted = !forceHide && CardsContainer->Object().ChildCount() > 0;
  // An empty hold or `forceHide` comes first, so the button never blinks over nothing.
  const HoldButtonStatus status = !wanted ? disabled : CardCanvas().CheckHiddenForwardCards() ? animating : enabled;
  // The new status is stored while it is compared. A call that changes nothing leaves a running
  // fade or blink alone instead of starting it over.
  if (status == std::exchange(_holdButtonStatus, status)) return;

  // Killed before the next tween is made: a fade out left running would end by switching off a
  // button that has just been shown again.
  _holdButtonSequence.Kill();
  Tween change = status == disabled  ? HideResetHoldButton()
                 : status == enabled ? ShowResetHoldButton()
                                     : AnimateResetHoldButton();
  _holdButtonSequence = Play(change.RealTime());
}

Tween HoldController::ShowResetHoldButton() {
  ResetHold->SetActive(true);
  return FadeTo(*ResetHold, 1, ButtonFadeSeconds);
}

Tween HoldController::AnimateResetHoldButton() {
  ResetHold->SetActive(true);
  // A fade that was cut short can leave any alpha, so the blink is given a full one to start from.
  ResetHold->Alpha = 1;
  return Blink(*ResetHold);
}

Tween HoldController::HideResetHoldButton() {
  return FadeTo(*ResetHold, 0, ButtonFadeSeconds).Call([this] { ResetHold->SetActive(false); });
}

void HoldController::ResetButtonAction() {
  const auto& cards = CardsContainer->Object().Children();
  // The last child is the top card, so repeated presses empty the hold from the top down. With an
  // empty hold the press does nothing.
  if (!cards.empty()) cards.back()->Get<CardScript>()->ReturnToOriginalDeck();
}

}  // namespace action
