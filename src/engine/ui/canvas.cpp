/*
 * Keeps the enabled canvases in one shared list, which Visible sorts back to front and HitTest
 * searches from the front, so a canvas hidden by an opaque one gets no touches.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Canvas*> canvases;
long lastStamp = 0;

}  // namespace

void Canvas::OnEnable() { canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(canvases, this); }

void Canvas::BringToFront() { _stamp = ++lastStamp; }

std::vector<Canvas*> Canvas::Visible() {
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->Order, canvas->_stamp); });
  const auto cover = std::find_if(canvases.rbegin(), canvases.rend(), std::mem_fn(&Canvas::HidesWhatIsBehind));
  // A reverse iterator's base lies one past its element, so one step back keeps the covering
  // canvas itself.
  return {cover == canvases.rend() ? canvases.begin() : cover.base() - 1, canvases.end()};
}

Widget* Canvas::HitTest(Vec2 point) {
  const std::vector<Canvas*> visible = Visible();
  for (auto canvas = visible.rbegin(); canvas != visible.rend(); ++canvas) {
    if (Widget* hit = (*canvas)->HitTree(point, (*canvas)->Box())) return hit;
  }
  return nullptr;
}

}  // namespace engine
