/*
 * Stores each emission as one birth with a seed and works the particles out afresh at every draw.
 * `Start` makes the burst and `LateUpdate` turns the emitter's movement into a stream of single
 * births; both end in the cloud's `Emit`. `Draw` then walks the births and adds a billboard for
 * each living particle.
 */
#include "engine/render/particles.h"

#include "engine/base/random.h"
#include "engine/render/quality.h"
#include "engine/render/world_pass.h"

namespace engine {
namespace {

Vec3 InCube(RandomStream& random) {
  return {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
}

}  // namespace

// Expired births leave from the front, where the oldest are. A count of zero or less still does
// this clearing.
void ParticleCloud::Emit(int count, Vec3 origin, Quat rotation, Vec3 scale) {
  const double now = Time::Now(Style.On);
  while (!_births.empty() && _births.front().When + Style.Life.y < now) _births.pop_front();
  if (count <= 0) return;
  const auto place = static_cast<std::int64_t>(glm::dot(origin, Vec3(7919, 104729, 1299709)));
  const std::uint64_t seed = RandomStream(Time::FrameNumber() * 8191 + _births.size() * 131 + count + place).Next();
  _births.push_back({now, origin, rotation * Euler(0, StartRotation, 0), scale, StartRotation, count, seed});
}

void ParticleCloud::Stream(Vec3 from, Vec3 to, Quat rotation, Vec3 scale) {
  // The fraction waits for later frames: 2.5 owed emits 2 and keeps 0.5.
  _owed += Style.Rate * Quality::Current().ParticleShare * Time::Delta(Style.On);
  const float count = std::floor(_owed);
  _owed -= count;
  for (float i = 1; i <= count; ++i) Emit(1, glm::mix(from, to, i / count), rotation, scale);
}

void ParticleCloud::ForEach(const std::function<void(const Particle&)>& visit) const {
  for (const Birth& birth : _births) {
    const auto age = static_cast<float>(Time::Now(Style.On) - birth.When);
    if (age > Style.Life.y) continue;
    // The integral of a speed that decays: drag 2 at age 1 gives 0.43 in place of 1.
    const float flown = Style.Drag > 0 ? (1 - std::exp(-Style.Drag * age)) / Style.Drag : age;
    // Bursts are thinned here and rounded up: 3 at a share of 0.5 give 2. A streamed birth holds
    // one particle and had the share applied in `Stream`, so it passes whole.
    const int count =
        birth.Count == 1 ? 1 : static_cast<int>(std::ceil(birth.Count * Quality::Current().ParticleShare));
    for (int i = 0; i < count; ++i) {
      // Every frame replays the same draws from this seed, so a call added between them changes
      // all the values after it.
      RandomStream random(birth.Seed + static_cast<std::uint64_t>(i) * 0x632BE59BD9B4E019u);
      const float progress = age / random.Range(Style.Life.x, Style.Life.y);
      if (progress >= 1) continue;
      const Vec3 heading = Style.Direction + InCube(random) * Style.Scatter;
      const Vec3 velocity =
          heading * (random.Range(Style.Speed.x, Style.Speed.y) / std::max(glm::length(heading), 1e-4f));
      const Vec3 local = InCube(random) * Style.Area + velocity * flown;
      const float size = random.Range(Style.Size.x, Style.Size.y) * glm::mix(1.f, Style.EndScale, progress);
      const float tumble =
          Style.Spin == 0 ? 0 : Style.Spin * age * random.Range(-1.f, 1.f) + i * 137.5f + birth.Seed % 360;
      visit({birth.Origin + birth.Rotation * (local * birth.Scale) + Style.Gravity * (age * age / 2), size,
             birth.Angle + tumble, Mix(Style.From, Style.To, progress)});
    }
  }
}

void ParticleSystem::Start() {
  _lastPosition = Object().Position();
  Emit(Cloud.Style.Burst);
}

void ParticleSystem::LateUpdate() {
  if (Cloud.Style.Rate <= 0) return;
  // The position moves on even while not emitting, or the next stream would fill the whole way
  // travelled in the pause.
  const Vec3 from = std::exchange(_lastPosition, Object().Position());
  if (Emitting) Cloud.Stream(from, _lastPosition, Object().Rotation(), Object().Scale());
}

void ParticleSystem::Draw(WorldPass& pass) const {
  Cloud.ForEach([&](const ParticleCloud::Particle& particle) {
    pass.AddBillboard(Cloud.Style.Source, particle.Position, Vec2(particle.Size), particle.Angle,
                      particle.Tint.Faded(Tint.A), Cloud.Style.Blending);
  });
}

}  // namespace engine
