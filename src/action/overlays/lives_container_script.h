// A row of life icons, for any screen that wants one: AddWidget<LivesContainerScript>(parent, Item(Fit, 48)).
#pragma once

#include "engine/ui/image.h"

namespace action {

// A dark icon, with the bright one over it while the life is left.
class LifeUnitScript : public engine::Image {
 public:
  explicit LifeUnitScript(engine::Placement place);

  void SetStatus(bool on) { _on = on; }
  bool IsOn() const { return _on; }

 private:
  void PaintOver(engine::Painter& painter, const engine::Rect& box) override;

  bool _on = true;
};

class LivesContainerScript : public engine::Widget {
 public:
  explicit LivesContainerScript(engine::Placement place) : Widget(place) { Layout = engine::Row(6); }

  void SetLivesAmount(int amount);
  void SetRemainingLivesAmount(int remaining);
};

}  // namespace action
