// A slanted band of light across its box. Tween its fields.
#pragma once

#include "engine/ui/widget.h"

namespace xpromo {

class VelnoCrossPromo_Main_Shine : public engine::Widget {
 public:
  using Widget::Widget;

  // The band's opacity, and its way from beyond the left edge (0) to beyond the right one (1).
  float fade = 0.5f;
  float offset = 0;
  engine::Color tint = engine::White;

 private:
  void Paint(engine::Painter& painter, const engine::Rect& box) override {
    const float width = box.Width() / 4;
    const float x = glm::mix(box.Min.x - 2 * width, box.Max.x, offset);
    const engine::Vec2 band[] = {
        {x + width, box.Min.y}, {x + 2 * width, box.Min.y}, {x + width, box.Max.y}, {x, box.Max.y}};
    const engine::Painter::Scope scope(painter);
    painter.ClipTo(box);
    painter.FillPolygon(band, tint.Faded(fade));
  }
};

}  // namespace xpromo
