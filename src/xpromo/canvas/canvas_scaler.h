// The module's own units. This widget covers the screen, and scales what is in it so that the reference resolution
// just spans the screen's width, or its height.
#pragma once

#include "engine/ui/widget.h"

namespace xpromo {

// The host's screen is wider than tall. It is the game's view, not the window: a wide window keeps a portrait game in
// its middle, and the module's views stand in that.
inline bool IsLandscape() { return engine::Screen::Size().x > engine::Screen::Size().y; }

class CanvasScaler : public engine::Widget {
 public:
  using Widget::Widget;

  // Multiplies the reference resolution, which makes everything smaller.
  void Enlarge(float factor);
  // Also fits the widget to the screen as it is now.
  void SetMatchHeight(bool matchHeight);

 private:
  void Refit();

  engine::Vec2 _referenceResolution{engine::Screen::ReferenceWidth, engine::Screen::ReferenceHeight};
  bool _matchHeight = false;
};

}  // namespace xpromo
