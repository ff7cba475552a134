// What is seen in the world, or inside a `ModelView`: models, sprites and lines. Particles are in `particles.h`.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/picture.h"
#include "engine/scene/game_object.h"

namespace engine {

struct Mesh;
class WorldPass;

// Objects on this layer, and their descendants, belong to a `ModelView` and are not drawn in the world.
inline constexpr int InterfaceLayer = 5;

enum class Blend { Normal, Additive };

// Models are drawn first. Everything else is hidden by them, hides nothing, and is drawn by rising `Order`.
class Drawable : public Component {
 public:
  static const std::vector<Drawable*>& All();

  virtual void Draw(WorldPass& pass) const = 0;

  Color Tint;
  int Order = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;
};

// Equal models are drawn in one call.
class Model : public Drawable {
 public:
  explicit Model(std::string_view name) { SetMesh(name); }

  void SetMesh(std::string_view name);
  void Draw(WorldPass& pass) const override;

  // 0 to 1: how far the model is bleached to white.
  float Flash = 0;
  // The weight of the outline; 0 for none.
  float Ink = 1;

 private:
  const Mesh* _mesh = nullptr;
};

enum class Facing {
  Camera,
  // Lies in the object's x-z plane, the picture's top towards +z.
  Up,
};

class Sprite : public Drawable {
 public:
  Sprite(Picture source, Vec2 size, Color tint = White, Facing facing = Facing::Camera, Blend blend = Blend::Normal);

  void Draw(WorldPass& pass) const override;

  Picture Source;
  Vec2 Size;
  Facing Faces;
  Blend Blending;
  // Degrees clockwise, for a sprite that faces the camera.
  float Spin = 0;
};

// A smooth line with round ends. It runs from `Tint` at its first point to `EndColor` at its last.
class Line : public Drawable {
 public:
  Line(float width, Color color);

  void Draw(WorldPass& pass) const override;

  std::vector<Vec3> Points;
  float Width;
  Color EndColor;
  Blend Blending = Blend::Normal;
  // The points are relative to the object instead of the world.
  bool Local = false;
  // Every two points are a stroke of their own, as in a grid.
  bool Pairs = false;
};

// A child object that shows a model.
Model& AddModel(GameObject& parent, std::string_view name, Vec3 localPosition = {}, float scale = 1);

}  // namespace engine
