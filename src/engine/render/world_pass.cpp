/*
 * Turns drawables into device calls in stages that share one depth buffer. `AddMesh` only culls
 * and collects instances by mesh; `Draw` then submits each batch in one call and walks the batches
 * again for the outlines. Strokes, quads and billboards pass straight to the device, so their
 * order of drawing is the order of their calls. Geometry is first brought into view space, where
 * the eye is the origin and z grows away from it; culling, fading and widths in pixels all rest on
 * that.
 */
#include "engine/render/world_pass.h"

#include <algorithm>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Strokes are cut at this z, and sizes in pixels are reckoned as if nothing were nearer, which
// keeps the divisions by z away from zero.
constexpr float Nearest = 0.35f;
constexpr Color InkColor = Color::Hex(0x14132B);
// The outline is this wide in the world, within these shares of the target's height.
constexpr float InkWidth = 0.02f;
// On a target 1920 pixels high these two limits are 2.5 and 6 pixels.
constexpr float ThinnestInk = 1.25f / 960;
constexpr float WidestInk = 3.f / 960;
// Ink is the dearest thing to draw. A model of a smaller radius than these shares of the height has it only on its
// longer edges, and then none at all.
constexpr float SmallModel = 38.f / 960;
constexpr float TinyModel = 14.f / 960;
constexpr float ShortEdge = 6.f / 960;

// Moves a projection from the whole target onto a rectangle of it.
Mat4 OntoViewport(const Rect& viewport, Vec2 target) {
  // The y is negated below because rectangles count downwards and clip space upwards. A viewport
  // over the right half of the target has its centre at 0.75 of the width, so x is halved and
  // moved by 0.5: -1 lands on 0, the middle of the target.
  const Vec2 center = viewport.Center() / target * 2.f - 1.f;
  return glm::scale(glm::translate(Mat4(1), Vec3(center.x, -center.y, 0)), Vec3(viewport.Size() / target, 1));
}

}  // namespace

// A projection with [1][1] = 1 and a viewport 960 pixels high give 480 pixels per unit at distance
// 1, hence 48 at distance 10.
WorldPass::WorldPass(Device& device, const WorldView& view)
    : _device(device),
      _view(view),
      _projection(OntoViewport(view.Viewport, device.TargetSize()) * view.Projection),
      _pixelsPerUnit(view.Projection[1][1] * view.Viewport.Height() / 2) {}

void WorldPass::Draw(Device& device, const WorldView& view, std::vector<const Drawable*> drawables) {
  if (drawables.empty() || view.Clip.IsEmpty() || view.Viewport.IsEmpty()) return;
  device.Flush();
  const glm::ivec2 min = glm::round(view.Clip.Min), max = glm::round(view.Clip.Max);
  // Depth writes must be on for the clear to take effect, and the clear precedes the scissor set
  // up here.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // OpenGL counts from the bottom: on a target 1000 high, a clip from y 100 to 300 starts at 700
  // and is 200 high.
  glScissor(min.x, static_cast<int>(device.TargetSize().y) - max.y, max.x - min.x, max.y - min.y);
  glEnable(GL_DEPTH_TEST);

  WorldPass pass(device, view);
  // Models move to the front and `seeThrough` is the rest. Batches are drawn between the two
  // groups, so meshes have to be added by the first.
  const auto seeThrough =
      std::ranges::stable_partition(drawables, [](auto* one) { return dynamic_cast<const Model*>(one); });
  for (const Drawable* model : std::span(drawables.begin(), seeThrough.begin())) model->Draw(pass);
  for (const Batch& batch : pass._batches) device.DrawMeshes(*batch.Shape, pass._projection, batch.Instances);
  // Ink waits until every batch is in the depth buffer, so that a model in front hides the lines
  // of those behind it, whichever was added first.
  for (const Batch& batch : pass._batches) {
    for (std::size_t i = 0; i < batch.Inks.size(); ++i) pass.AddInk(*batch.Shape, batch.Instances[i], batch.Inks[i]);
  }
  std::ranges::stable_sort(seeThrough, {}, &Drawable::Order);
  for (const Drawable* drawable : seeThrough) drawable->Draw(pass);

  // The last polygons must go out while the depth test and scissor still hold.
  device.Flush();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

bool WorldPass::IsVisible(Vec3 center, float radius) const {
  if (radius <= 0 || center.z + radius < Nearest || glm::length(center) - radius > _view.FadeEnd) return false;
  // A sphere reaching across the near plane has no bounded outline on the target, so it counts as
  // visible.
  if (center.z - radius < Nearest) return true;
  const Rect cover =
      Rect::Around(Project(center, {}).Position, Vec2(3 * radius * _pixelsPerUnit / (center.z - radius)));
  return !cover.Intersection(_view.Clip).IsEmpty();
}

float WorldPass::Opacity(Vec3 point) const {
  return _view.Alpha * (1 - glm::smoothstep(_view.FadeStart, _view.FadeEnd, glm::length(point)));
}

// Gives pixels counted from the top left, with depth after the division in z. It divides by w, so
// callers first keep their points off the plane of the eye.
Vertex WorldPass::Project(Vec3 point, Vec4 paint) const {
  const Vec4 clip = _projection * Vec4(point, 1);
  const Vec2 pixel = (Vec2(clip.x, -clip.y) / clip.w + 1.f) / 2.f * _device.TargetSize();
  return {.Position = Vec3(pixel, clip.z / clip.w), .Paint = paint};
}

void WorldPass::AddMesh(const Mesh& mesh, const Mat4& pose, Color tint, float flash, float ink) {
  const Mat4 toView = _view.View * pose;
  const Vec3 scale(glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2]));
  const float alpha = tint.A * Opacity(toView[3]);
  // `AddInk` inverts this matrix, which is impossible once an axis is scaled to nothing.
  if (alpha <= 0 || scale.x * scale.y * scale.z == 0) return;
  if (!IsVisible(toView[3], mesh.Radius * std::max({scale.x, scale.y, scale.z}))) return;

  auto batch = std::ranges::find(_batches, &mesh, &Batch::Shape);
  if (batch == _batches.end()) batch = _batches.insert(batch, {&mesh});
  batch->Instances.push_back({toView, {tint.R, tint.G, tint.B, alpha}, flash});
  // Runs parallel to `Instances`: `Draw` pairs the two by index.
  batch->Inks.push_back(ink);
}

template <class Width>
void WorldPass::AddViewStroke(Vec3 from, Vec3 to, Vec4 fromPaint, Vec4 toPaint, Width widthAt) {
  // Past this line at least one end lies beyond the near plane, so the divisors below cannot be
  // zero. From z -0.65 to 1.35 the share is 1 / 2, and the first end moves halfway.
  if (std::max(from.z, to.z) <= Nearest) return;
  if (from.z < Nearest) from = glm::mix(from, to, (Nearest - from.z) / (to.z - from.z));
  if (to.z < Nearest) to = glm::mix(to, from, (Nearest - to.z) / (from.z - to.z));
  _device.Stroke(Project(from, fromPaint), Project(to, toPaint), {widthAt(from.z), widthAt(to.z)},
                 [this](unsigned texture, std::span<const Vertex> corners) { _device.AddPolygon(texture, corners); });
}

void WorldPass::AddInk(const Mesh& mesh, const MeshInstance& instance, float weight) {
  const float height = _device.TargetSize().y;
  const float scale = glm::length(instance.ToView[0]);
  // The share of the target's height that one unit of the mesh covers. With scale 1, 480 pixels
  // per unit, z 10 and height 960 it is 0.05; a radius of 0.5 then covers 0.025, which is small
  // but not tiny, and edges under 0.125 units are dropped.
  const float sharePerUnit = scale * _pixelsPerUnit / std::max(instance.ToView[3].z, Nearest) / height;
  if (weight <= 0 || (_view.Simplifies && mesh.Radius * sharePerUnit < TinyModel)) return;
  const float shortest = _view.Simplifies && mesh.Radius * sharePerUnit < SmallModel ? ShortEdge / sharePerUnit : 0;

  // The eye in the mesh's own space, so that normals and corners can be used untransformed.
  const Vec3 eye = glm::inverse(instance.ToView)[3];
  _facesEye.resize(mesh.Corners.size() / 3);
  for (std::size_t face = 0; face < _facesEye.size(); ++face) {
    const Mesh::Corner& corner = mesh.Corners[3 * face];
    _facesEye[face] = glm::dot(corner.Normal, eye - corner.Position) > 0;
  }

  const float atUnitDistance = InkWidth * scale * _pixelsPerUnit;
  const auto widthAt = [&](float z) {
    // The weight applies after the limits, so a heavy line may exceed the widest.
    return weight * std::clamp(atUnitDistance / z, ThinnestInk * height, WidestInk * height);
  };
  // Pulled towards the eye by a few widths, so that the faces beside an edge do not cut into its line.
  const auto lifted = [&](Vec3 local) {
    const Vec3 point = instance.ToView * Vec4(local, 1);
    // Scaling towards the origin changes a point's depth but not its pixel. A width of w pixels
    // spans w * z / `_pixelsPerUnit` units at depth z, hence the factor.
    return point * (1 - 2.5f * widthAt(std::max(point.z, Nearest)) / _pixelsPerUnit);
  };
  const Vec4 paint = ToPaint(InkColor.Faded(instance.Tint.a));
  for (const Mesh::Edge& edge : mesh.Edges) {
    // An edge is on the silhouette when just one of its faces looks at the eye. A negative second
    // face marks an open border, which is drawn if its only face does.
    if (_facesEye[edge.Faces[0]] == (edge.Faces[1] >= 0 && _facesEye[edge.Faces[1]])) continue;
    if (glm::distance(edge.From, edge.To) < shortest) continue;
    AddViewStroke(lifted(edge.From), lifted(edge.To), paint, paint, widthAt);
  }
}

void WorldPass::AddStroke(Vec3 from, Vec3 to, float width, Color fromColor, Color toColor, Blend blend) {
  from = _view.View * Vec4(from, 1);
  to = _view.View * Vec4(to, 1);
  // Adding the width keeps the radius above zero for a stroke without length.
  if (!IsVisible((from + to) / 2.f, glm::distance(from, to) / 2 + width)) return;
  AddViewStroke(from, to, ToPaint(fromColor.Faded(Opacity(from)), blend), ToPaint(toColor.Faded(Opacity(to)), blend),
                [&](float z) { return width * _pixelsPerUnit / z; });
}

void WorldPass::AddQuad(const Picture& picture, Vec3 center, Vec3 right, Vec3 up, Color tint, Blend blend) {
  const glm::mat3 turn(_view.View);
  AddViewQuad(picture, _view.View * Vec4(center, 1), turn * right, turn * up, tint, blend);
}

void WorldPass::AddBillboard(const Picture& picture, Vec3 center, Vec2 size, float degrees, Color tint, Blend blend) {
  // The axes lie in the view's xy plane, so the picture faces the eye; positive degrees turn it
  // clockwise.
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  AddViewQuad(picture, _view.View * Vec4(center, 1), Vec3(cosine, -sine, 0) * (size.x / 2),
              Vec3(sine, cosine, 0) * (size.y / 2), tint, blend);
}

void WorldPass::AddViewQuad(const Picture& picture, Vec3 center, Vec3 right, Vec3 up, Color tint, Blend blend) {
  const Vec4 paint = ToPaint(tint.Faded(Opacity(center)), blend);
  if (paint == Vec4(0) || !IsVisible(center, glm::length(right + up))) return;

  // Few sizes of each picture, since sprites grow and shrink all the time.
  const float pixels = 2 * glm::length(right) * _pixelsPerUnit / std::max(center.z, Nearest);
  // Rounds to a power of two, mostly upwards, but down when the excess is below about 23%: 100 and
  // 150 pixels both give 128, 160 gives 256.
  const float width = std::clamp(std::exp2(std::ceil(std::log2(std::max(pixels, 1.f)) - 0.3f)), 8.f, 512.f);
  const Region region = picture ? _device.Pictures.Of(picture, width) : _device.Pictures.Solid();

  // Corners behind the eye get a negative distance, which lets the graphics card cut the quad at the near plane.
  const auto corner = [&](float x, float y) {
    Vec3 point = center + right * x + up * y;
    // Keeps the division in `Project` finite for a corner level with the eye.
    if (std::abs(point.z) < 1e-3f) point.z = 1e-3f;
    Vertex vertex = Project(point, paint);
    vertex.Uv = glm::mix(region.Uv.Min, region.Uv.Max, Vec2(1 + x, 1 - y) / 2.f);
    vertex.Distance = point.z;
    return vertex;
  };
  const Vertex corners[] = {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
  _device.AddPolygon(region.Texture, corners);
}

}  // namespace engine
