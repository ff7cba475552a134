/*
 * Gives drawing functions a pen that turns places in an object's space into strokes and quads of
 * the world pass. A Sketch holds its birth time and a function, and each Draw hands that function
 * a new Pen with the current age. Without a time limit the seconds are infinite, so Left stays 1
 * and Out stays 0.
 */
#include "action/effects/sketch.h"

#include "engine/base/random.h"
#include "engine/render/world_pass.h"

namespace action {

using namespace engine;

namespace {

constexpr float DegreesPerPiece = 10;
constexpr float LightningKink = 0.4f;  // The length of a straight piece.
constexpr float LightningSwing = 0.17f;
constexpr float LightningFlickerRate = 24;

}  // namespace

const FxPictures& Fx() {
  static const FxPictures pictures;
  return pictures;
}

// Heading 0 is +z and 90 is +x.
Vec3 Towards(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

Pen::Pen(WorldPass& pass, const GameObject& object, float age, float seconds)
    : Age(age),
      _pass(pass),
      _object(object),
      _smoothing(object.DrawnPosition() - object.Position()),
      _seconds(seconds) {}

float Pen::Pulse(float timesASecond) {
  return 0.5f + 0.5f * static_cast<float>(std::sin(Time::Now(Clock::Real) * timesASecond * 2 * Pi));
}

void Pen::Stroke(Vec3 from, Vec3 to, float width, Color fromColor, Color toColor, Blend blend) const {
  _pass.AddStroke(InWorld(from), InWorld(to), width, fromColor, toColor, blend);
}

void Pen::Arc(Vec3 center, float radius, float width, Color color, float from, float to) const {
  // A full circle takes 36 pieces, and -55 to 55 takes 11. Nothing is drawn unless `to` is greater
  // than `from`.
  const float pieces = std::ceil((to - from) / DegreesPerPiece);
  const auto point = [&](float piece) { return center + Towards(glm::mix(from, to, piece / pieces)) * radius; };
  for (float piece = 0; piece < pieces; ++piece) Stroke(point(piece), point(piece + 1), width, color);
}

void Pen::Lightning(Vec3 from, Vec3 to, float width, Color color, int seed) const {
  from = InWorld(from);
  to = InWorld(to);
  // The seed holds for a 24th of a second, so the bolt keeps its shape over the frames between.
  // Bolts drawn together need different seeds to swing differently.
  RandomStream random(static_cast<std::uint64_t>(Time::Now(Clock::Real) * LightningFlickerRate) * 977 + seed);
  const auto swing = [&] { return random.Range(-LightningSwing, LightningSwing); };
  const float pieces = std::ceil(glm::distance(from, to) / LightningKink);
  Vec3 last = from;
  for (float piece = 1; piece <= pieces; ++piece) {
    // The last point does not swing, so the bolt ends exactly at its target. A length of 1 gives 3
    // pieces.
    const Vec3 next = piece == pieces ? to : glm::mix(from, to, piece / pieces) + Vec3{swing(), swing(), swing()};
    _pass.AddStroke(last, next, width, color, color, Blend::Normal);
    last = next;
  }
}

void Pen::Billboard(const Picture& picture, Vec3 at, float size, Color color, Blend blend, float degrees) const {
  _pass.AddBillboard(picture, InWorld(at), Vec2(size * Scale()), degrees, color, blend);
}

void Pen::Decal(const Picture& picture, Vec3 at, Vec2 size, Color color, Blend blend, float heading) const {
  const Vec3 center = InWorld(at), along = Towards(heading), across{along.z, 0, -along.x};
  // Differences of two world points carry the object's turn and scale but not its position, as the
  // half sides of the quad need.
  _pass.AddQuad(picture, center, InWorld(at + across * (size.x / 2)) - center,
                InWorld(at + along * (size.y / 2)) - center, color, blend);
}

void Sketch::Draw(WorldPass& pass) const {
  const auto age = static_cast<float>(Time::Now() - _bornAt);
  // Past its time the sketch draws nothing, which keeps Left above 0 for the drawing.
  if (age < _seconds) _drawing(Pen(pass, Object(), age, _seconds));
}

Sketch& AddSketch(GameObject& object, float seconds, Sketch::Drawing drawing) {
  return object.Add<Sketch>(seconds, std::move(drawing));
}

Sketch& AddSketch(GameObject& object, Sketch::Drawing drawing) {
  return AddSketch(object, INFINITY, std::move(drawing));
}

}  // namespace action
