// Small components by which a widget follows the module's colours, its fonts, or the shape of the window.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "xpromo/module/view_theme.h"

namespace look {
class Key;
}

namespace xpromo {

class CanvasScaler;

// Colours whichever of its widgets are set.
class VelnoCrossPromo_GetColor : public engine::Component {
 public:
  VelnoCrossPromo_GetColor(ViewType view, ColorType color) : viewType(view), colorType(color) {}

  ViewType viewType;
  ColorType colorType;
  engine::Ref<engine::Shape> image;
  engine::Ref<look::Key> key;
  engine::Ref<engine::Text> label;

 private:
  void Start() override;

  void SetColor();
};

class VelnoCrossPromo_GetFont : public engine::Component {
 public:
  VelnoCrossPromo_GetFont(ViewType view, engine::Text& text) : viewType(view), label(text) {}

  ViewType viewType;
  engine::Ref<engine::Text> label;

 private:
  void Start() override;

  void SetFont();
};

class VelnoCrossPromo_SetCanvas : public engine::Component {
 public:
  engine::Ref<CanvasScaler> canvasScaler;

 private:
  void Start() override;

  void CheckOrientation();
};

}  // namespace xpromo
