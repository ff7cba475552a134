// Keeps a widget of the module's canvas clear of notches and system bars. Its parent must cover the screen.
#pragma once

#include "engine/ui/widget.h"

namespace xpromo {

class CanvasHelper : public engine::Component {
 public:
  engine::Ref<engine::Widget> safeAreaRect;
  // In landscape, gives back half the inset on the side away from the notch. A wide window counts as a device turned
  // to the left, unless the larger inset is on its right.
  bool dynamic = false;

 private:
  void Start() override;

  void SetSafeArea();
};

}  // namespace xpromo
