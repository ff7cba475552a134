// The flying copy of a card, which CardScript makes and ends. It catches no touches, and goes when its card does.
#pragma once

#include "action/pad/card_view.h"

namespace action {

class CardScript;

class GhostCardScript : public CardView {
 public:
  GhostCardScript(engine::Placement place, action::CardScript& card);

  engine::Ref<action::CardScript> CardScript;
  // What `VisibleWidth` glides to.
  float WantedWidth = CardSize.x;

  // Stays where it is seen.
  void MoveUnder(engine::Widget& parent);
  // To where its card lies now.
  engine::Tween FlyToCard(float seconds);

 private:
  void Update() override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;

  engine::Vec2 _lastOffset{};
};

}  // namespace action
