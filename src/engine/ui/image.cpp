/*
 * Sizes and paints pictures, and paints boxes in the order shadow, fill, outline, so that each
 * lies over the one before.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

Vec2 Image::Measure(float width) {
  const Vec2 natural = Source.Size();
  if (!Source) return {};
  if (Place.Size.y > 0) return natural * (Place.Size.y / natural.y);
  return std::isfinite(width) ? natural * (width / natural.x) : natural;
}

void Image::Paint(Painter& painter, const Rect& box) {
  if (!Source) return;
  const Painter::Scope scope(painter);
  painter.SetBlend(Blending);
  if (Scales == Scaling::Stretch) {
    painter.DrawPicture(Source, box, Tint);
    return;
  }

  const Vec2 ratio = box.Size() / Source.Size();
  if (Scales == Scaling::Cover) painter.ClipTo(box);
  // For a picture of 200 by 100 in a box of 100 by 100 the ratios are 0.5 and 1: Contain shows 100
  // by 50, Cover 200 by 100 with the sides clipped.
  const float scale = Scales == Scaling::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  painter.DrawPicture(Source, Rect::Around(box.Center(), Source.Size() * scale), Tint);
}

void PaintShape(Painter& painter, const Rect& box, const ShapeStyle& style) {
  if (style.ShadowDepth > 0) {
    // Only the strip that shows, to spare the pixels that the fill covers anyway.
    const float top = std::max(box.Min.y, box.Max.y - 2 * style.Radius - 4);
    painter.FillRounded(Rect{{box.Min.x, top}, box.Max}.Moved({0, style.ShadowDepth}), style.Radius, style.Shadow);
  }
  if (style.Radius <= 0 && style.OutlineWidth <= 0) {
    painter.FillRect(box, style.Fill);
    return;
  }
  // The fill ends under the outline, so that it does not shimmer through the outer edge.
  const float tuck = style.Outline.A >= 1 ? style.OutlineWidth / 2 : 0;
  // The radius shrinks with the inset, from 10 to 8 under an outline of 4, which keeps the corners
  // concentric.
  painter.FillRounded(box.Inset(tuck), style.Radius - tuck, style.Fill);
  painter.FrameRounded(box, style.Radius, style.OutlineWidth, style.Outline);
}

void Shape::Paint(Painter& painter, const Rect& box) {
  const float width = box.Width() * std::clamp(FillAmount, 0.f, 1.f);
  // Paints a whole shape of the reduced width, so the cut end is rounded and outlined too.
  if (width > 0) PaintShape(painter, {box.Min, {box.Min.x + width, box.Max.y}}, Style);
}

}  // namespace engine
