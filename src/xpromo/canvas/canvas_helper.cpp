/*
 * Insets the chosen widget to the screen's safe area, once at start and again on each orientation
 * change.
 */
#include "xpromo/canvas/canvas_helper.h"

#include "xpromo/canvas/canvas_scaler.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {

using namespace engine;

void CanvasHelper::Start() {
  Module().orientationChanged.Subscribe(*this, [this] { SetSafeArea(); });
  SetSafeArea();
}

void CanvasHelper::SetSafeArea() {
  const float toCanvas = safeAreaRect->ParentWidget()->Box().Width() / Screen::Size().x;
  Insets insets = Screen::SafeArea();
  insets.Min *= toCanvas;
  insets.Max *= toCanvas;
  // The smaller side is halved: insets of 40 and 10 become 40 and 5. Equal ones halve the right.
  if (dynamic && IsLandscape()) (insets.Max.x > insets.Min.x ? insets.Min.x : insets.Max.x) /= 2;
  safeAreaRect->Place = Fill(insets);
}

}  // namespace xpromo
