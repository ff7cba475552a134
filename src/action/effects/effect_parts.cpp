/*
 * Builds the parts of an effect on an object that the caller owns: sketches for flashes and rings,
 * particle bursts for sparks and puffs, and a model that draws its own shards. Flashes, rings and
 * debris draw nothing once their time is over, but they stay on the object until it is destroyed.
 */
#include "action/effects/effect_parts.h"

#include "action/effects/sketch.h"
#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "engine/render/world_pass.h"

namespace action {

using namespace engine;

namespace {

constexpr float Drag = 6;
const Vec3 FlatScatter{1, 0.35f, 1};
const Vec3 BurstCentre{0, 0.3f, 0};

// Keeps no state for single shards: each frame replays the same random numbers and places every
// shard from the age alone.
class Debris : public Model {
 public:
  Debris(Color color, int count, float size) : Model("shard"), _count(count), _size(size) { Tint = color; }

  void Draw(WorldPass& pass) const override {
    const float t = static_cast<float>(Time::Now() - _bornAt) / Seconds;
    if (t >= 1) return;
    const Vec3 origin = Object().Position() + BurstCentre;
    // The seed must be the same in every frame, or the shards would jump about. It comes from the
    // place and the count, so the object has to stay still while the debris flies.
    RandomStream random(static_cast<std::int64_t>(origin.x * 31 + origin.z * 977) + _count);
    for (int i = 0; i < _count; ++i) {
      const Vec3 way = Towards(random.Range(0.f, 360.f)) * random.Range(0.7f, 2.f) + Up * random.Range(-0.3f, 0.9f);
      const Vec3 spin{random.Range(-700.f, 700.f), random.Range(-700.f, 700.f), 0};
      // The cube keeps shards large until late: the last factor is 0.875 at half time and 0.27 at
      // t = 0.9.
      const float scale = _size * random.Range(0.6f, 1.3f) * (1 - t * t * t);
      const Mat4 place = glm::translate(Mat4(1), origin + way * Eased(Ease::OutCubic, t));
      // At t = 0 the y angle is already spin.y, so the shards do not start out aligned.
      const Mat4 pose = place * glm::mat4_cast(Euler(spin.x * t, spin.y * (1 + t), 0));
      pass.AddMesh(_shard, glm::scale(pose, Vec3(scale)), Tint, 0, Ink);
    }
  }

 private:
  static constexpr float Seconds = 0.9f;

  const Mesh& _shard = Mesh::Load("shard");
  int _count;
  float _size;
  double _bornAt = Time::Now();
};

}  // namespace

void AddFlash(GameObject& object, Color color, float size, float seconds) {
  AddSketch(object, seconds, [=](const Pen& pen) {
    // The pen scales places by the object, so the division keeps the flash 0.3 above it in the
    // world: at scale 2 the local height is 0.15.
    pen.Billboard(Fx().Glow, BurstCentre / pen.Scale(), size * (1 + 0.4f * pen.Out()), color.Faded(pen.Left()));
    pen.Billboard(Fx().Spark, BurstCentre / pen.Scale(), 0.75f * size * pen.Left(), White, Blend::Normal,
                  50 * pen.Out());
  }).Order = 2;
}

void AddShockRing(GameObject& object, Color color, float radius, float seconds, float width) {
  AddSketch(object, seconds, [=](const Pen& pen) {
    pen.Circle({}, radius * pen.Out(), width * pen.Left(), Mix(color, White, pen.Left() * pen.Left() * 0.7f));
  });
}

// Multiplying the speed by Drag makes up for the slowing: a speed that decays at rate 6 covers a
// sixth of itself in all, so a reach of 2 means a top speed of 12 and a flight of about 2.
void AddSparks(GameObject& object, Color color, int count, float reach) {
  object
      .Add<ParticleSystem>(ParticleStyle{.Source = Fx().Spark,
                                         .Burst = count,
                                         .Life = {0.3f, 0.65f},
                                         .Speed = Vec2(0.35f, 1) * reach * Drag,
                                         .Size = {0.25f, 0.5f},
                                         .From = Mix(color, White, 0.5f),
                                         .To = color,
                                         .Direction = Up * 0.25f,
                                         .Scatter = FlatScatter,
                                         .Drag = Drag,
                                         .Spin = 200})
      .Order = 1;
}

void AddPuffs(GameObject& object, Color from, Color to, int count, float reach, float size) {
  object.Add<ParticleSystem>(ParticleStyle{.Source = Fx().Disc,
                                           .Burst = count,
                                           .Life = {0.3f, 0.6f},
                                           .Speed = Vec2(0.2f, 1) * reach * Drag,
                                           .Size = Vec2(0.55f, 1) * size,
                                           .From = from,
                                           .To = to,
                                           .Direction = Up * 0.3f,
                                           .Scatter = FlatScatter,
                                           .Drag = Drag});
}

void AddDebris(GameObject& object, Color color, int count, float size) { object.Add<Debris>(color, count, size); }

}  // namespace action
