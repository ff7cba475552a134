/*
 * Converts between window pixels and interface units. Only the window size and the safe area are
 * stored; the viewport, the scale and the sizes are worked out from them at each call, so a new
 * window size counts at once.
 */
#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/base/shutdown.h"

namespace engine {
namespace {

constexpr float WidestAspect = 3.f / 4;

struct Metrics {
  Vec2 WindowSize{540, 960};
  Insets SafeArea;
};

Metrics metrics;
const OnShutdown resetMetrics([] { metrics = {}; });

float PixelsPerUnit() {
  const Rect viewport = Screen::Viewport();
  // The tighter side sets the scale: a window of 1080 x 2400 gives min(1.5, 1.875) = 1.5 pixels a
  // unit, and so 720 x 1600 units.
  return std::min(viewport.Width() / Screen::ReferenceWidth, viewport.Height() / Screen::ReferenceHeight);
}

}  // namespace

Vec2 Screen::Size() { return Viewport().Size() / PixelsPerUnit(); }

Rect Screen::Column() {
  const Vec2 size = Size();
  const float width = std::min(size.x, ReferenceWidth);
  return {{(size.x - width) / 2, 0}, {(size.x + width) / 2, size.y}};
}

Insets Screen::SafeArea() { return metrics.SafeArea; }

void Screen::SetSafeArea(Insets insets) { metrics.SafeArea = insets; }

Vec2 Screen::WindowSize() { return metrics.WindowSize; }

// The lower bound keeps the scale above zero, since `Size` and `ToCanvas` divide by it.
void Screen::SetWindowSize(Vec2 pixels) { metrics.WindowSize = glm::max(pixels, 16.f); }

Rect Screen::Viewport() {
  const Vec2 window = metrics.WindowSize;
  const float width = std::min(window.x, std::round(window.y * WidestAspect));
  // Kept to whole pixels: 1600 x 1200 gives a viewport 900 wide, starting at 350.
  const float left = std::floor((window.x - width) / 2);
  return {{left, 0}, {left + width, window.y}};
}

Vec2 Screen::ToCanvas(Vec2 pixel) { return (pixel - Viewport().Min) / PixelsPerUnit(); }

Vec2 Screen::ToPixels(Vec2 point) { return Viewport().Min + point * PixelsPerUnit(); }

}  // namespace engine
