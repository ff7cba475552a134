// The drag area over the world: while it is held the pad gives way and the camera swings round the ship.
// Add it to a widget that catches touches.
#pragma once

#include "engine/ui/input.h"

namespace action {

class FreeLookScript : public engine::Component, public engine::PointerListener {
 public:
  static inline bool Dragging = false;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool TakesDrag(const engine::PointerEvent&) override { return true; }
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  void OnDestroy() override { Dragging = false; }

  void ResetCamera();
};

}  // namespace action
