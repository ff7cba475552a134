// Marks the area in which a dropped card counts as dropped on one stack.
#pragma once

#include "core/cards/card_type.h"
#include "engine/scene/component.h"

namespace action {

class CardDragZoneScript : public engine::Component {
 public:
  explicit CardDragZoneScript(core::CardDeckPadType pad) : CardDeckPad(pad) {}

  const core::CardDeckPadType CardDeckPad;
};

}  // namespace action
