// The window as the interface sees it.
//
// Interface units are scaled so that at least 720 x 1280 of them show: a taller window shows more height, a wider one
// more width. Beyond 3:4 the game stays a centred portrait. The interface stands in the column of the reference width
// in the middle, which is the whole screen up to 9:16.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Insets {
  Insets(float all = 0) : Insets(all, all) {}
  Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  Insets(float left, float top, float right, float bottom) : Min(left, top), Max(right, bottom) {}

  Vec2 Total() const { return Min + Max; }
  Rect Shrink(const Rect& rect) const { return {rect.Min + Min, rect.Max - Max}; }

  Vec2 Min;  // left and top
  Vec2 Max;  // right and bottom
};

class Screen {
 public:
  static constexpr float ReferenceWidth = 720;
  static constexpr float ReferenceHeight = 1280;

  // In interface units.
  static Vec2 Size();
  // The middle of the screen, as high as it and at most the reference width wide, in interface units.
  static Rect Column();
  // The interface camera sees ten world units of height; this is one of them.
  static float WorldUnit() { return Size().y / 10; }
  // What notches and system bars cover, in interface units.
  static Insets SafeArea();
  static void SetSafeArea(Insets insets);

  // In pixels.
  static Vec2 WindowSize();
  static void SetWindowSize(Vec2 pixels);
  static Rect Viewport();

  static Vec2 ToCanvas(Vec2 pixel);
  static Vec2 ToPixels(Vec2 point);
};

}  // namespace engine
