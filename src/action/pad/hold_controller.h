// The hold: a stack of any size where cards are parked to uncover the ones under them, and its reset button, which
// blinks while the hold has the only forward cards left.
#pragma once

#include "engine/ui/widget.h"

namespace action {

class CardScript;

class HoldController : public engine::Component {
 public:
  engine::Ref<engine::Widget> CardsContainer;
  engine::Ref<engine::Widget> ResetHold;
  // Lights up while a dragged card would land here.
  engine::Ref<engine::Widget> DropHint;

  // Null outside a run.
  static HoldController* Script();

  void AddCard(CardScript& card);
  void ClearHold();
  // Call after every move of a card.
  void UpdateHoldResetButton(bool forceHide = false);

  // Sends the top card back to its stack.
  void ResetButtonAction();

 private:
  enum class HoldButtonStatus { disabled, enabled, animating };

  void Start() override;

  engine::Tween ShowResetHoldButton();
  engine::Tween AnimateResetHoldButton();
  engine::Tween HideResetHoldButton();

  engine::TweenHandle _holdButtonSequence;
  HoldButtonStatus _holdButtonStatus = HoldButtonStatus::disabled;
};

}  // namespace action
