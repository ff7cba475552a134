/*
 * Emits one burst and checks, by distance from its origin, that the particles spread apart at
 * their set speed and are gone when their life ends.
 */
#include "engine/render/particles.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace engine;

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, EachOfABurstTakesItsOwnWayUntilItsLifeIsOver) {
  ParticleCloud cloud;
  // Equal ends of a range leave no chance in life or speed, so only the directions differ.
  cloud.Style.Life = {1, 1};
  cloud.Style.Speed = {2, 2};
  cloud.Style.Area = Vec3(0);
  cloud.Emit(16, {3, 0, 5});
  RunFor(0.5);

  std::vector<Vec3> places;
  cloud.ForEach([&](const ParticleCloud::Particle& particle) { places.push_back(particle.Position); });
  ASSERT_GE(places.size(), 3u);
  for (size_t i = 0; i < places.size(); ++i) {
    // Two units a second for half a second, from where they were born.
    EXPECT_NEAR(glm::distance(places[i], Vec3(3, 0, 5)), 1, 1e-3);
    for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(places[i], places[j]), 1e-3);
  }

  // 1.1 s in all, past the life of 1 s.
  RunFor(0.6);
  int alive = 0;
  cloud.ForEach([&](const ParticleCloud::Particle&) { ++alive; });
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace tests
