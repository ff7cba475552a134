/*
 * Both functions take the target from the scroll view itself; one jumps there, the other plays a
 * tween on the view.
 */
#include "frontend/helpers/scroll_rect_extensions.h"

#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"

namespace frontend {
namespace {

constexpr float GlideSeconds = 0.3f;

}  // namespace

void ScrollRectExtensions::ScrollToRect(engine::ScrollView& scroll, engine::Widget* child) {
  if (child) scroll.ScrollTo(*child);
}

void ScrollRectExtensions::ScrollToRectAnimation(engine::ScrollView& scroll, engine::Widget* child) {
  if (!child) return;
  const auto get = [&scroll] { return scroll.Offset(); };
  const auto set = [&scroll](float offset) { scroll.SetOffset(offset); };
  // The target is worked out once, here: a child that moves during the glide is not followed.
  scroll.Play(engine::ValueTo(scroll, get, set, scroll.OffsetFor(*child), GlideSeconds).RealTime().Late());
}

}  // namespace frontend
