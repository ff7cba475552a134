/*
 * Fits the canvas to the screen, recomputing size and scale together after either setting changes.
 */
#include "xpromo/canvas/canvas_scaler.h"

namespace xpromo {

void CanvasScaler::Enlarge(float factor) {
  _referenceResolution *= factor;
  Refit();
}

void CanvasScaler::SetMatchHeight(bool matchHeight) {
  _matchHeight = matchHeight;
  Refit();
}

void CanvasScaler::Refit() {
  const engine::Vec2 ratio = engine::Screen::Size() / _referenceResolution;
  const float scale = _matchHeight ? ratio.y : ratio.x;
  // Size times scale gives back the screen: 1000 wide over a reference 500 is scale 2, size 500.
  Place.Size = engine::Screen::Size() / scale;
  Object().SetScale(scale);
}

}  // namespace xpromo
