// Light that is drawn by a function of its age: flashes, rings, beams, markings. A sketch has no state and no update,
// so it costs nothing in a frame that is not drawn.
//
//   AddSketch(object, 0.3f, [](const Pen& pen) { pen.Circle({}, pen.Out(), 0.1f * pen.Left(), palette::Gold); });
#pragma once

#include <functional>

#include "engine/render/drawables.h"

namespace action {

struct FxPictures {
  engine::Picture Solid;
  engine::Picture Disc = "fx/disc";
  engine::Picture Glow = "fx/glow";
  engine::Picture Ring = "fx/ring";
  engine::Picture Shock = "fx/shock";
  engine::Picture Spark = "fx/spark";
  engine::Picture Streak = "fx/streak";
};

const FxPictures& Fx();

// Places and picture sizes are in the object's space. Line widths are not scaled.
class Pen {
 public:
  using Vec3 = engine::Vec3;
  using Color = engine::Color;
  using Blend = engine::Blend;

  Pen(engine::WorldPass& pass, const engine::GameObject& object, float age = 0, float seconds = 1);

  // The share of the sketch's time that is left, and the share that is gone, eased to start fast.
  float Left() const { return 1 - Age / _seconds; }
  float Out() const { return 1 - Left() * Left() * Left(); }
  float Scale() const { return _object.Scale().x; }
  // Swings between 0 and 1 on real time, so that it is alive in bullet time too.
  static float Pulse(float timesASecond);

  void Stroke(Vec3 from, Vec3 to, float width, Color color) const { Stroke(from, to, width, color, color); }
  void Stroke(Vec3 from, Vec3 to, float width, Color fromColor, Color toColor, Blend blend = Blend::Normal) const;
  // Flat on the plane, from and to in degrees of heading. Use a solid colour: the pieces overlap.
  void Arc(Vec3 center, float radius, float width, Color color, float from, float to) const;
  void Circle(Vec3 center, float radius, float width, Color color) const { Arc(center, radius, width, color, 0, 360); }
  // Jagged, and different every few frames.
  void Lightning(Vec3 from, Vec3 to, float width, Color color, int seed = 0) const;

  // Faces the camera.
  void Billboard(const engine::Picture& picture, Vec3 at, float size, Color color, Blend blend = Blend::Additive,
                 float degrees = 0) const;
  // Lies flat, with the picture's top towards the heading.
  void Decal(const engine::Picture& picture, Vec3 at, engine::Vec2 size, Color color, Blend blend = Blend::Additive,
             float heading = 0) const;

  const float Age;

 private:
  Vec3 InWorld(Vec3 local) const { return _object.TransformPoint(local) + _smoothing; }

  engine::WorldPass& _pass;
  const engine::GameObject& _object;
  Vec3 _smoothing;
  float _seconds;
};

class Sketch : public engine::Drawable {
 public:
  using Drawing = std::function<void(const Pen&)>;

  Sketch(float seconds, Drawing drawing) : _seconds(seconds), _drawing(std::move(drawing)) {}

  void Draw(engine::WorldPass& pass) const override;

 private:
  float _seconds;
  Drawing _drawing;
  double _bornAt = engine::Time::Now();
};

// For that many seconds of game time, or for as long as the object lives.
Sketch& AddSketch(engine::GameObject& object, float seconds, Sketch::Drawing drawing);
Sketch& AddSketch(engine::GameObject& object, Sketch::Drawing drawing);

// The flat direction of that heading.
engine::Vec3 Towards(float degrees);

}  // namespace action
