// On every dealt card: a tap plays it into the combo row, a drag carries it to the row, the hold or its own stack, and
// a long tap opens its info. Only a stack's top card answers, and only to the mouse or the first finger.
#pragma once

#include "engine/ui/input.h"
#include "engine/ui/widget.h"

namespace action {

class CardScript;

class CardGestureHandler : public engine::Component, public engine::PointerListener {
 private:
  enum class Destination { Combo, Hold, Deck };

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  bool TakesDrag(const engine::PointerEvent& event) override { return Follows(event); }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  bool Follows(const engine::PointerEvent& event) const { return _pointerDown && event.Id == _fingerId; }
  bool MayMove() const;
  static bool IsDrag(const engine::PointerEvent& event);
  void BeginDrag();
  void EndPress();
  Destination DestinationOf(const engine::GameObject* dropTarget) const;
  void FinishDrag(const engine::GameObject* dropTarget);
  void MoveToCombo();
  void MoveCardToHold();
  void ShowInfoCard();

  engine::Ref<CardScript> _cardScript;
  engine::Ref<engine::Widget> _longTapRing;
  int _fingerId = 0;
  bool _pointerDown = false;
  bool _infoShowed = false;
  bool _isDrag = false;
  double _longTapStartTime = 0;
};

}  // namespace action
