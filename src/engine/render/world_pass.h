// One view of some drawables: gathers them, then draws the meshes, their ink, and everything see-through.
//
// The ink is the meshes' silhouette edges, found for this eye and drawn as smooth lines. That keeps outlines even and
// anti-aliased without multisampling.
#pragma once

#include "engine/render/device.h"

namespace engine {

struct WorldView {
  Mat4 View{1};
  Mat4 Projection{1};
  Rect Viewport;  // in pixels; things may spill over it
  Rect Clip;
  float FadeStart = 1e6f;
  float FadeEnd = 2e6f;
  float Alpha = 1;
  // Saves on the ink of small models, which over dark space is hardly seen.
  bool Simplifies = false;
};

class WorldPass {
 public:
  static void Draw(Device& device, const WorldView& view, std::vector<const Drawable*> drawables);

  void AddMesh(const Mesh& mesh, const Mat4& pose, Color tint, float flash, float ink);
  // `right` and `up` reach from the centre to the edges.
  void AddQuad(const Picture& picture, Vec3 center, Vec3 right, Vec3 up, Color tint, Blend blend);
  void AddBillboard(const Picture& picture, Vec3 center, Vec2 size, float degrees, Color tint, Blend blend);
  void AddStroke(Vec3 from, Vec3 to, float width, Color fromColor, Color toColor, Blend blend);

 private:
  struct Batch {
    const Mesh* Shape;
    std::vector<MeshInstance> Instances;
    std::vector<float> Inks;
  };

  WorldPass(Device& device, const WorldView& view);

  // These work in view space.
  bool IsVisible(Vec3 center, float radius) const;
  float Opacity(Vec3 point) const;
  Vertex Project(Vec3 point, Vec4 paint) const;
  void AddViewQuad(const Picture& picture, Vec3 center, Vec3 right, Vec3 up, Color tint, Blend blend);
  // `widthAt` gives the width in pixels at a distance from the eye.
  template <class Width>
  void AddViewStroke(Vec3 from, Vec3 to, Vec4 fromPaint, Vec4 toPaint, Width widthAt);
  void AddInk(const Mesh& mesh, const MeshInstance& instance, float weight);

  Device& _device;
  WorldView _view;
  Mat4 _projection;      // onto the whole target
  float _pixelsPerUnit;  // at a distance of 1
  std::vector<Batch> _batches;
  std::vector<char> _facesEye;
};

}  // namespace engine
