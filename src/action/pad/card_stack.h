// A pile on the pad. Its children are its cards, lying exactly on each other; their edges show how thick it is.
#pragma once

#include "engine/ui/widget.h"

namespace action {

class CardStack : public engine::Widget {
 public:
  // `emptySlot` lies under the pile, and is shown only while it can be seen.
  CardStack(engine::Placement place, engine::Widget& emptySlot) : Widget(place), _emptySlot(emptySlot) {}

 private:
  void LateUpdate() override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;

  engine::Ref<engine::Widget> _emptySlot;
};

}  // namespace action
