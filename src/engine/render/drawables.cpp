/*
 * Keeps the list of enabled drawables and turns models, sprites and lines into calls on a
 * WorldPass. A component enters the list when it is enabled and leaves it when disabled, so the
 * list holds plain pointers in order of enabling. Each Draw reads the object's placement anew,
 * from DrawnPosition.
 */
#include "engine/render/drawables.h"

#include "engine/render/mesh.h"
#include "engine/render/world_pass.h"

namespace engine {
namespace {

std::vector<Drawable*> drawables;

}  // namespace

const std::vector<Drawable*>& Drawable::All() { return drawables; }

void Drawable::OnEnable() { drawables.push_back(this); }

void Drawable::OnDisable() { std::erase(drawables, this); }

void Model::SetMesh(std::string_view name) { _mesh = &Mesh::Load(name); }

void Model::Draw(WorldPass& pass) const {
  Mat4 pose = glm::mat4_cast(Object().Rotation());
  // Scaling the columns of the rotation makes the scale act along the model's own axes, before it
  // is turned.
  for (int axis = 0; axis < 3; ++axis) pose[axis] *= Object().Scale()[axis];
  pose[3] = Vec4(Object().DrawnPosition(), 1);
  pass.AddMesh(*_mesh, pose, Tint, Flash, Ink);
}

Sprite::Sprite(Picture source, Vec2 size, Color tint, Facing facing, Blend blend)
    : Source(std::move(source)), Size(size), Faces(facing), Blending(blend) {
  Tint = tint;
}

void Sprite::Draw(WorldPass& pass) const {
  const Vec3 scale = Object().Scale();
  const Vec3 center = Object().DrawnPosition();
  if (Faces == Facing::Camera) {
    pass.AddBillboard(Source, center, Size * scale.x, Spin, Tint, Blending);
    return;
  }
  const Quat rotation = Object().Rotation();
  // The two vectors are half sides: a width of 4 at scale 2 gives 4. The height takes scale.z,
  // since the picture lies in the x-z plane.
  pass.AddQuad(Source, center, rotation * Right * (Size.x * scale.x / 2), rotation * Forward * (Size.y * scale.z / 2),
               Tint, Blending);
}

Line::Line(float width, Color color) : Width(width), EndColor(color) { Tint = color; }

void Line::Draw(WorldPass& pass) const {
  const Vec3 smoothing = Object().DrawnPosition() - Object().Position();
  const auto point = [&](std::size_t i) { return Local ? Object().TransformPoint(Points[i]) + smoothing : Points[i]; };
  const auto color = [&](std::size_t i) {
    // The divisor is at least 1, as the loop below needs two points. Of five points, the third
    // gets an even mix.
    return Mix(Tint, EndColor, static_cast<float>(i) / static_cast<float>(Points.size() - 1));
  };
  // Pairs joins points 0-1, 2-3 and so on; an odd last point is left out.
  for (std::size_t i = 1; i < Points.size(); i += Pairs ? 2 : 1) {
    pass.AddStroke(point(i - 1), point(i), Width, color(i - 1), color(i), Blending);
  }
}

Model& AddModel(GameObject& parent, std::string_view name, Vec3 localPosition, float scale) {
  GameObject& object = parent.AddChild("", localPosition);
  object.SetScale(scale);
  return object.Add<Model>(name);
}

}  // namespace engine
