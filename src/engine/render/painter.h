// Draws flat shapes, pictures, glyphs and models for widgets, in interface units. Everything has smooth edges and obeys
// the present transform, opacity and clipping.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/color.h"
#include "engine/render/drawables.h"
#include "engine/render/picture.h"

namespace engine {

class Device;
class Font;
struct Region;
struct Vertex;

// Scales, turns and moves points of the plane.
struct Affine {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin;

  static Affine About(Vec2 pivot, Vec2 scale, float degrees = 0);

  Vec2 operator()(Vec2 point) const { return Origin + X * point.x + Y * point.y; }
  // First `inner`, then this.
  Affine operator*(const Affine& inner) const;
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

class Painter {
 public:
  struct State {
    Affine ToPixels;
    float Alpha = 1;
    Rect Clip;  // in pixels
    Blend Blending = Blend::Normal;
  };

  // Puts the state back at the end of a block.
  class Scope {
   public:
    explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
    ~Scope() { _painter._state = _saved; }

   private:
    Painter& _painter;
    State _saved;
  };

  Painter(Device& device, float pixelsPerUnit);

  void Transform(const Affine& transform) { _state.ToPixels = _state.ToPixels * transform; }
  void Fade(float factor) { _state.Alpha *= factor; }
  void ClipTo(const Rect& rect) { _state.Clip = _state.Clip.Intersection(_state.ToPixels.Bounds(rect)); }
  void SetBlend(Blend blend) { _state.Blending = blend; }
  bool Shows(const Rect& rect) const;

  void FillRect(const Rect& rect, Color color);
  // Colours of the corners, clockwise from the top left.
  void Gradient(const Rect& rect, Color topLeft, Color topRight, Color bottomRight, Color bottomLeft);
  // A radius too large for the rectangle makes a pill or a disc.
  void FillRounded(const Rect& rect, float radius, Color color);
  // The band lies inside the rectangle.
  void FrameRounded(const Rect& rect, float radius, float width, Color color);
  // The polygon must be convex, or at least wholly visible from its mean point, like a star.
  void FillPolygon(std::span<const Vec2> points, Color color);
  // Hard-edged, with a colour for each corner.
  void ShadeTriangle(const Vec2 (&points)[3], const Color (&colors)[3]);
  // Clockwise from the top, in degrees.
  void DrawArc(Vec2 center, float radius, float width, float fromDegrees, float toDegrees, Color color);
  void DrawPicture(const Picture& picture, const Rect& rect, Color tint = White);
  // One line of text from a pen on its baseline. `spread` fattens the letters, for outlines.
  void DrawGlyphs(const Font& font, float size, std::u32string_view text, Vec2 pen, Color color, float spread = 0);
  // The drawables below `stage`, seen through a camera that frames `rect`.
  void DrawModels(GameObject& stage, const Rect& rect, const Mat4& view, const Mat4& projection);

 private:
  float Magnification() const;
  float RasterScale() const;
  Vertex Corner(Vec2 point, Vec2 uv, Color color) const;
  void AddQuad(unsigned texture, const Rect& rect, const Rect& uv, Color color);
  void AddClipped(unsigned texture, std::span<const Vertex> corners);
  void AddSliced(const Rect& rect, float radius, float width, Color color);
  Region Plain(const Rect& rect) const;

  Device& _device;
  float _pixelsPerUnit;
  State _state;
};

}  // namespace engine
