/*
 * Each component applies the module's current value when it starts and again whenever the event it
 * subscribed to fires, so its widgets keep up with later changes.
 */
#include "xpromo/canvas/listeners.h"

#include "look/key.h"
#include "xpromo/canvas/canvas_scaler.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {

void VelnoCrossPromo_GetColor::Start() {
  Module().colorsChanged.Subscribe(*this, [this] { SetColor(); });
  SetColor();
}

void VelnoCrossPromo_GetColor::SetColor() {
  const engine::Color color = Module().GetColor(viewType, colorType);
  if (image) image->Style.Fill = color;
  if (key) key->Style.Face = color;
  if (label) label->Style.Ink = color;
}

void VelnoCrossPromo_GetFont::Start() {
  Module().fontChanged.Subscribe(*this, [this] { SetFont(); });
  SetFont();
}

void VelnoCrossPromo_GetFont::SetFont() { label->Style.Face = Module().GetCurrentFont(viewType); }

void VelnoCrossPromo_SetCanvas::Start() {
  Module().orientationChanged.Subscribe(*this, [this] { CheckOrientation(); });
  CheckOrientation();
}

// Landscape fits the reference height to the screen; portrait, and a square screen, fit the width
// instead.
void VelnoCrossPromo_SetCanvas::CheckOrientation() { canvasScaler->SetMatchHeight(IsLandscape()); }

}  // namespace xpromo
