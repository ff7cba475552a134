// The root of a tree of widgets; it covers the screen. Canvases are stacked by `Order`, and among equals the newest
// lies on top, so an overlay scene covers what was there before it.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Canvas : public Widget {
 public:
  explicit Canvas(int order = 0) : Order(order) { BringToFront(); }

  // The active canvases that are not wholly hidden, back to front.
  static std::vector<Canvas*> Visible();
  // The topmost widget that catches a touch there, or null.
  static Widget* HitTest(Vec2 point);

  // Over the others of its order, as if it were new.
  void BringToFront();
  bool HidesWhatIsBehind() const { return Opaque && Alpha >= 1; }
  void PaintAll(Painter& painter) { PaintTree(painter, Box()); }

  // Below 0 the canvas lies behind the world.
  int Order;
  // Promises to paint every pixel, which spares drawing whatever is behind it.
  bool Opaque = false;
  // The same promise for one widget's box. It counts while that box spans the bottom of the screen.
  Ref<Widget> OpaqueFooter;

 private:
  void OnEnable() override;
  void OnDisable() override;

  long _stamp = 0;
};

}  // namespace engine
