/*
 * Draws the interface: shapes, pictures, text and models given in units become polygons in pixels
 * for the Device. Corner applies the current transform, opacity and blending, AddClipped cuts the
 * result to the clip rectangle, and the Device queues it. Rounded shapes, arcs, pictures and
 * glyphs come from the atlas, rasterised at RasterScale and then stretched to fit. DrawModels
 * takes another path, handing a stage's drawables to WorldPass.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/world_pass.h"

namespace engine {
namespace {

// From this share of the target on, a plain fill is worth a draw call without a texture.
constexpr float LargeFill = 0.08f;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t), glm::mix(a.Paint, b.Paint, t)};
}

// Keeps the part of a convex polygon where side * (coordinate - edge) is not negative.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, int axis, float edge, float side) {
  // Walks round the polygon, keeping each corner inside and adding a point wherever a side crosses
  // the edge.
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float fromInside = side * (from.Position[axis] - edge), toInside = side * (to.Position[axis] - edge);
    if (fromInside >= 0) kept.push_back(from);
    // The signs differ, so the divisor is not 0. From x = 2 to 10 with the edge at 4 and side 1,
    // the distances are -2 and 6, which gives t = 0.25 and x = 4.
    if ((fromInside < 0) != (toInside < 0)) kept.push_back(Between(from, to, fromInside / (fromInside - toInside)));
  }
  return kept;
}

// Degrees run clockwise from the top, as y points down: 90 is to the right.
Vec2 OnCircle(Vec2 center, float radius, float degrees) {
  return center + radius * Vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees)));
}

}  // namespace

Affine Affine::About(Vec2 pivot, Vec2 scale, float degrees) {
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  Affine about{Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y};
  // The origin is still zero while the pivot is mapped, so the difference is just what keeps the
  // pivot in place. For pivot x = 10 and scale 2 it is -10, and 10 maps to 20 - 10.
  about.Origin = pivot - about(pivot);
  return about;
}

Affine Affine::operator*(const Affine& inner) const {
  // The product applies the inner transform first, then this one.
  return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, (*this)(inner.Origin)};
}

Affine Affine::Inverse() const {
  const float determinant = X.x * Y.y - X.y * Y.x;
  // A transform squashed to a line or point has no inverse; every point is then sent far off to
  // the negative side.
  if (determinant == 0) return {{}, {}, Vec2(-1e9f)};
  Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
  inverse.Origin = -inverse(Origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // The upright box around the transformed rectangle: a 10 by 10 square turned by 45 degrees gives
  // about 14.1 by 14.1.
  return Rect::Around((*this)(rect.Center()), glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height());
}

// The clip starts as the whole target and is read from the device once, here, so the target size
// must be set before.
Painter::Painter(Device& device, float pixelsPerUnit)
    : _device(device),
      _pixelsPerUnit(pixelsPerUnit),
      _state{.ToPixels = Affine::About({}, Vec2(pixelsPerUnit)), .Clip = {{}, device.TargetSize()}} {}

bool Painter::Shows(const Rect& rect) const {
  // The test uses the upright bounds, so a turned rectangle just beyond a corner of the clip may
  // still count as shown.
  return _state.Alpha > 0 && !_state.ToPixels.Bounds(rect).Intersection(_state.Clip).IsEmpty();
}

float Painter::Magnification() const {
  return std::max(glm::length(_state.ToPixels.X), glm::length(_state.ToPixels.Y));
}

// Pixels per unit at which to rasterise: in coarse steps, so that a growing widget does not fill the atlas.
float Painter::RasterScale() const {
  const float zoom = Magnification() / _pixelsPerUnit;
  // Enlarged drawing goes up in halves to at most 4 times, and a tenth too little is tolerated:
  // zoom 1.3 gives 1.5, zoom 2.05 gives 2. Below that the scale is the normal one, or half of it
  // up to zoom 0.62.
  if (zoom > 1.15f) return _pixelsPerUnit * std::min(std::ceil(zoom * 2 - 0.2f) / 2, 4.f);
  return _pixelsPerUnit * (zoom > 0.62f ? 1 : 0.5f);
}

Vertex Painter::Corner(Vec2 point, Vec2 uv, Color color) const {
  return {Vec3(_state.ToPixels(point), 0), uv, ToPaint(color.Faded(_state.Alpha), _state.Blending)};
}

void Painter::AddClipped(unsigned texture, std::span<const Vertex> corners) {
  // Needs at least one corner, and a convex polygon, as Cut does.
  Rect bounds{corners[0].Position, corners[0].Position};
  for (const Vertex& corner : corners)
    bounds = {glm::min(bounds.Min, Vec2(corner.Position)), glm::max(bounds.Max, Vec2(corner.Position))};
  const Rect shown = bounds.Intersection(_state.Clip);
  if (shown.IsEmpty()) return;
  // Bounds that the clip leaves unchanged need no cutting, which spares the copy.
  if (shown.Min == bounds.Min && shown.Max == bounds.Max) {
    _device.AddPolygon(texture, corners);
    return;
  }

  std::vector<Vertex> polygon(corners.begin(), corners.end());
  for (int axis = 0; axis < 2; ++axis) {
    // One cut for each side of the clip. Each can add a corner to a convex polygon, so a quad may
    // end with eight.
    polygon = Cut(Cut(polygon, axis, _state.Clip.Min[axis], 1), axis, _state.Clip.Max[axis], -1);
  }
  _device.AddPolygon(texture, polygon);
}

void Painter::AddQuad(unsigned texture, const Rect& rect, const Rect& uv, Color color) {
  if (rect.IsEmpty() || color.A <= 0) return;
  const Vertex corners[] = {
      Corner(rect.Min, uv.Min, color), Corner({rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}, color),
      Corner(rect.Max, uv.Max, color), Corner({rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}, color)};
  AddClipped(texture, corners);
}

Region Painter::Plain(const Rect& rect) const {
  // The share of the target that is really covered: half its width by a fifth of its height is
  // 0.1, enough to go without a texture. Smaller fills use the atlas's solid spot and can share a
  // batch with pictures. Testing x keeps two negative sides from passing as a large area.
  const Vec2 share = _state.ToPixels.Bounds(rect).Intersection(_state.Clip).Size() / _device.TargetSize();
  return share.x > 0 && share.x * share.y > LargeFill ? Region() : _device.Pictures.Solid();
}

void Painter::FillRect(const Rect& rect, Color color) {
  const Region plain = Plain(rect);
  AddQuad(plain.Texture, rect, plain.Uv, color);
}

void Painter::Gradient(const Rect& rect, Color topLeft, Color topRight, Color bottomRight, Color bottomLeft) {
  const Region plain = Plain(rect);
  // All corners sample the same spot, so only their colors vary.
  const Vec2 uv = plain.Uv.Min;
  const Vertex corners[] = {Corner(rect.Min, uv, topLeft), Corner({rect.Max.x, rect.Min.y}, uv, topRight),
                            Corner(rect.Max, uv, bottomRight), Corner({rect.Min.x, rect.Max.y}, uv, bottomLeft)};
  AddClipped(plain.Texture, corners);
}

void Painter::ShadeTriangle(const Vec2 (&points)[3], const Color (&colors)[3]) {
  const Vertex corners[] = {Corner(points[0], {}, colors[0]), Corner(points[1], {}, colors[1]),
                            Corner(points[2], {}, colors[2])};
  AddClipped(0, corners);
}

// A disc or ring cut in four, with its middle row and column stretched.
void Painter::AddSliced(const Rect& rect, float radius, float width, Color color) {
  if (rect.IsEmpty() || color.A <= 0 || !Shows(rect)) return;
  constexpr float LargestRadius = 160;
  // The radius is raised to hold the ring's width, but half of the shorter side has the last word:
  // a radius of 30 in a 100 by 20 rectangle becomes 10.
  radius = std::min({std::max({radius, width + 1, 2.f}), rect.Width() / 2, rect.Height() / 2});
  const float wanted = std::min(radius * RasterScale(), LargestRadius);
  // Rounding keeps the number of different discs in the atlas small: 37.9 pixels become 36, and
  // 10.3 become 10.5.
  const float pixels = wanted > 24 ? std::round(wanted / 4) * 4 : std::max(std::round(wanted * 2) / 2, 1.f);
  // The ring's width is scaled like the radius, so a width of 2 at radius 10 is 4 pixels on a disc
  // of radius 20.
  const Region disc = _device.Pictures.Disc(pixels, width * pixels / radius);

  // The disc's picture may be larger than the disc itself, and the outer edge moves out by that
  // margin. With radius 10, 20 pixels and a picture 42 wide, the inset is 10 - 10.5 = -0.5.
  const Rect outer = rect.Inset(radius - disc.Size.x / 2 * radius / pixels), inner = rect.Inset(radius);
  const Vec2 at[] = {outer.Min, inner.Min, inner.Max, outer.Max};
  // The center appears twice, so the middle row and column stretch a single line of the disc.
  const Vec2 uv[] = {disc.Uv.Min, disc.Uv.Center(), disc.Uv.Center(), disc.Uv.Max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The middle is empty in a ring; for a filled shape it is drawn below by FillRect, which can
      // do without a texture when it is large.
      if (x == 1 && y == 1) continue;
      AddQuad(disc.Texture, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
              {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
    }
  }
  if (width <= 0) FillRect(inner, color);
}

void Painter::FillRounded(const Rect& rect, float radius, Color color) { AddSliced(rect, radius, 0, color); }

void Painter::FrameRounded(const Rect& rect, float radius, float width, Color color) {
  // Width 0 would mean a filled shape to AddSliced.
  if (width > 0) AddSliced(rect, radius, width, color);
}

// Draws a fan of triangles around the average of the points, which suits convex shapes. No points
// draw nothing.
void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
  const Region solid = _device.Pictures.Solid();
  const auto corner = [&](Vec2 point, Color paint) { return Corner(point, solid.Uv.Min, paint); };
  Vec2 middle;
  for (const Vec2& point : points) middle += point / static_cast<float>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 from = points[i], to = points[(i + 1) % points.size()];
    // A repeated point has no edge direction to normalise.
    if (from == to) continue;
    const Vertex fan[] = {corner(middle, color), corner(from, color), corner(to, color)};
    AddClipped(solid.Texture, fan);

    // A fringe of one pixel smooths the edge.
    Vec2 out = glm::normalize(Vec2(to.y - from.y, from.x - to.x)) / std::max(Magnification(), 1e-3f);
    // The points may run either way round, so the normal is turned away from the middle.
    if (glm::dot(out, from - middle) < 0) out = -out;
    // The color fades to clear across the fringe; dividing by the magnification above keeps it one
    // pixel wide at any zoom.
    const Vertex fringe[] = {fan[1], fan[2], corner(to + out, Clear), corner(from + out, Clear)};
    AddClipped(solid.Texture, fringe);
  }
}

void Painter::DrawArc(Vec2 center, float radius, float width, float fromDegrees, float toDegrees, Color color) {
  constexpr float DegreesPerPiece = 6;
  // Half the line's width in pixels, in steps of a half: a line of 3 pixels uses a disc of radius
  // 1.5.
  const float pixels = std::max(std::round(width * RasterScale()) / 2, 0.5f);
  const Region disc = _device.Pictures.Disc(pixels);
  // Widens the band by the margin of the disc's picture: for width 3, radius 3 pixels and a
  // picture 8 wide, 1.5 becomes 2.
  const float reach = width / 2 * (disc.Size.x / 2 / pixels);
  // The band is textured with the disc's middle column laid across the line, which gives both
  // sides the disc's edge while the ends stay square.
  const auto corner = [&](float degrees, bool outside) {
    return Corner(OnCircle(center, radius + (outside ? reach : -reach), degrees),
                  {disc.Uv.Center().x, outside ? disc.Uv.Min.y : disc.Uv.Max.y}, color);
  };
  // The last piece is shortened to end exactly: 0 to 20 degrees gives three pieces of 6 and one of
  // 2. Nothing is drawn unless the end lies beyond the start.
  for (float from = fromDegrees; from < toDegrees; from += DegreesPerPiece) {
    const float to = std::min(from + DegreesPerPiece, toDegrees);
    const Vertex piece[] = {corner(from, true), corner(to, true), corner(to, false), corner(from, false)};
    AddClipped(disc.Texture, piece);
  }
}

void Painter::DrawPicture(const Picture& picture, const Rect& rect, Color tint) {
  if (!picture || tint.A <= 0 || !Shows(rect)) return;
  const Region region = _device.Pictures.Of(picture, rect.Width() * RasterScale());
  Rect drawn = rect;
  // At its own size a picture is put on whole pixels, where it is sharpest.
  const Affine& toPixels = _state.ToPixels;
  // The X axis shows that there is no turn or zoom along the row, and the size that the atlas's
  // picture matches the rectangle to within 1.5 pixels.
  if (toPixels.X == Vec2(_pixelsPerUnit, 0) && glm::distance(region.Size, rect.Size() * _pixelsPerUnit) < 1.5f) {
    // The corner is rounded in pixels and taken back to units, since AddQuad transforms it again.
    // The size then comes from the region, so that one texel meets one pixel.
    const Vec2 corner = toPixels.Inverse()(glm::round(toPixels(rect.Min)));
    drawn = {corner, corner + region.Size / _pixelsPerUnit};
  }
  AddQuad(region.Texture, drawn, region.Uv, tint);
}

void Painter::DrawGlyphs(const Font& font, float size, std::u32string_view text, Vec2 pen, Color color, float spread) {
  constexpr float LargestGlyph = 220;
  constexpr float LargestShiftedGlyph = 30;
  // Very large text is rasterised at 220 pixels at most and stretched: size 100 at scale 4 drops
  // to 2.2.
  const float scale = std::min(RasterScale(), LargestGlyph / size);
  // Snapping makes sense only when the text is upright and its glyphs are drawn at the very size
  // at which they were rasterised.
  const bool onPixels = _state.ToPixels.X == Vec2(scale, 0) && _state.ToPixels.Y == Vec2(0, scale);
  // Small glyphs may sit on half pixels, for more even spacing, at the price of up to two pictures
  // each; large ones sit on whole pixels.
  const float phases = size * scale > LargestShiftedGlyph ? 1 : 2;
  for (const char32_t character : text) {
    Vec2 origin = pen;
    float shift = 0;
    if (onPixels) {
      const Vec2 pixel = _state.ToPixels(pen);
      const float x = std::round(pixel.x * phases) / phases;
      shift = glm::fract(x);
      // The quad stays on whole pixels and the rest is rasterised into the glyph: a small one at
      // 10.3 rounds to 10.5, so its origin is at 10 and its shift 0.5.
      origin += (Vec2(x - shift, std::round(pixel.y)) - pixel) / scale;
    }
    const Region glyph = _device.Pictures.Glyph(font, character, size * scale, shift, spread * scale);
    const Vec2 corner = origin + glyph.Offset / scale;
    AddQuad(glyph.Texture, {corner, corner + glyph.Size / scale}, glyph.Uv, color);
    // The pen itself is never rounded, so the errors of snapping do not add up along the text.
    pen.x += font.Advance(character) * size;
  }
}

void Painter::DrawModels(GameObject& stage, const Rect& rect, const Mat4& view, const Mat4& projection) {
  if (!Shows(rect)) return;
  std::vector<const Drawable*> drawables;
  stage.Visit([&](GameObject& object) {
    for (const Component* component : object.Components()) {
      const auto* drawable = dynamic_cast<const Drawable*>(component);
      // Components that are switched off are left out here, as the stage is searched directly and
      // not through Drawable::All.
      if (drawable && drawable->IsActiveAndEnabled()) drawables.push_back(drawable);
    }
  });
  // The viewport takes the lengths of the axes and the mapped center, so it follows zoom and
  // position but stays upright when the widget is turned.
  const Vec2 size = rect.Size() * Vec2(glm::length(_state.ToPixels.X), glm::length(_state.ToPixels.Y));
  const Rect viewport = Rect::Around(_state.ToPixels(rect.Center()), size);
  WorldPass::Draw(
      _device,
      {.View = view, .Projection = projection, .Viewport = viewport, .Clip = _state.Clip, .Alpha = _state.Alpha},
      std::move(drawables));
}

}  // namespace engine
