// Brings something inside a scroll view into its middle, as far as the ends allow. Null leaves the view where it is.
#pragma once

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace frontend {

struct ScrollRectExtensions {
  static void ScrollToRect(engine::ScrollView& scroll, engine::Widget* child);
  // Glides there, on real time.
  static void ScrollToRectAnimation(engine::ScrollView& scroll, engine::Widget* child);
};

}  // namespace frontend
