// A supply box standing in a panel, with a lid that moves.
#pragma once

#include "core/progress/progress_enums.h"
#include "engine/ui/model_view.h"

namespace economy {

class SupplyBoxView : public engine::ModelView {
 public:
  explicit SupplyBoxView(engine::Placement place);

  // Closed and at rest. Does nothing for a box without a size.
  void Show(core::LootBoxSizeType size);

  // These do nothing without a box on show, and end when another one is.
  // Again and again it shakes and its lid jumps, as if something wanted out.
  void Rattle();
  // It shakes harder and harder; `burst` runs as the lid flies open.
  void Open(std::function<void()> burst);

 private:
  engine::Tween Shake(float seconds, float degrees) const;
  engine::Tween LidTo(float degrees, float seconds, engine::Ease ease) const;

  engine::Ref<engine::GameObject> _body;
  engine::Ref<engine::GameObject> _hinge;
};

// A short show over the whole screen, in which a box of that size bursts open. It holds nothing up: any touch ends it.
// `opened` runs once, as the show fades after the burst, or when a touch ends it sooner.
void PlayBoxOpening(core::LootBoxSizeType size, std::function<void()> opened = {});

}  // namespace economy
