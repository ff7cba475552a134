// The two simplest things to see: a picture, and a rounded box.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class Scaling {
  // The whole picture, centred.
  Contain,
  // The whole box, cropping the picture.
  Cover,
  Stretch,
};

class Image : public Widget {
 public:
  explicit Image(Placement place, Picture source = {}, Color tint = White)
      : Widget(place), Source(std::move(source)), Tint(tint) {}

  Picture Source;
  Color Tint;
  Scaling Scales = Scaling::Contain;
  Blend Blending = Blend::Normal;

 protected:
  Vec2 Measure(float width) override;
  void Paint(Painter& painter, const Rect& box) override;
};

struct ShapeStyle {
  Color Fill;
  float Radius = 0;
  float OutlineWidth = 0;
  Color Outline = Black;
  // A hard shadow, this far below.
  float ShadowDepth = 0;
  Color Shadow = Black;
};

void PaintShape(Painter& painter, const Rect& box, const ShapeStyle& style);

class Shape : public Widget {
 public:
  Shape(Placement place, const ShapeStyle& style) : Widget(place), Style(style) {}

  ShapeStyle Style;
  // Only this share of the width is drawn, from the left: a bar.
  float FillAmount = 1;

 private:
  void Paint(Painter& painter, const Rect& box) override;
};

}  // namespace engine
