/*
 * Runs whole engine frames over box colliders and checks trigger messages, queries and the drawn
 * motion of bodies. Each box is built from one template with a listener that logs what enters and
 * leaves it. Reading a log empties it, so an expectation sees just what came since the last
 * reading.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Ear : public Component {
 public:
  std::vector<std::string> Heard;

 private:
  void OnTriggerEnter(Collider& other) override { Heard.push_back("+" + other.Object().Name()); }
  void OnTriggerExit(Collider& other) override { Heard.push_back("-" + other.Object().Name()); }
};

class PhysicsTest : public EngineTest {
 protected:
  // The default size is a unit cube, which reaches half a unit from its position, so two of them
  // on one axis overlap when their centres are less than 1 apart.
  static Collider& Box(std::string_view name, Vec3 position, Vec3 size = Vec3(1)) {
    return *Instantiate(
                [&](GameObject& object) {
                  object.SetName(name);
                  object.Add<BoxCollider>(size);
                  object.Add<Ear>();
                },
                position)
                .Get<Collider>();
  }

  static std::vector<std::string> Heard(Collider& collider) {
    return std::exchange(collider.Object().Get<Ear>()->Heard, {});
  }
};

TEST_F(PhysicsTest, BothHearEnterAndExitOnceButADestroyedOrDisabledColliderLeavesSilently) {
  // Coin and mine each overlap the ship by 0.1 but lie 1.8 apart, so they miss each other. The
  // gate spans x from -0.1 to 0.1 and starts at z = 0.9 - 0.5 = 0.4, so it too meets the ship
  // alone.
  Collider &ship = Box("ship", {}), &coin = Box("coin", {0.9f, 0, 0}), &mine = Box("mine", {-0.9f, 0, 0});
  Collider &gate = Box("gate", {0, 0, 0.9f}, {0.2f, 1, 1}), &shot = Box("shot", {}, Vec3(0.1f));
  // The shot lies wholly inside the ship, so without this the ship would hear it as well.
  ship.Ignore(shot);
  RunFrames(6);
  EXPECT_THAT(Heard(ship), ElementsAre("+coin", "+mine", "+gate"));
  EXPECT_THAT(Heard(coin), ElementsAre("+ship"));

  Destroy(mine);
  gate.SetEnabled(false);
  // The coin now begins at x = 2.5, clear of the ship's face at 0.5. This is the one exit to be
  // heard; the mine and the gate must add nothing.
  coin.Object().SetPosition({3, 0, 0});
  RunFrames(6);
  EXPECT_THAT(Heard(ship), ElementsAre("-coin"));
  EXPECT_THAT(Heard(coin), ElementsAre("-ship"));
}

TEST_F(PhysicsTest, AFastMoverMeetsThinThingsInTheOrderOfItsWay) {
  for (const int rate : {30, 60}) {
    FrameRate = rate;
    // The rate doubles as the x position, which keeps the second round 30 units away from the
    // boxes the first one left.
    const auto x = static_cast<float>(rate);
    Box("far", {x, 0, 5.4f}, {1, 1, 0.05f});
    Box("near", {x, 0, 5.1f}, {1, 1, 0.05f});
    // Its side is at x + 0.1 and the shot reaches x + 0.05, so the shot must pass it unheard.
    Box("beside", {x + 0.6f, 0, 5});
    Collider& shot = Box("shot", {x, 0, 0}, Vec3(0.1f));
    // In a thirtieth of a second this covers 6.7 units, so a check made just where frames end
    // could step over plates 0.05 thick.
    shot.Object().Add<RigidBody>().Velocity = {0, 0, 200};
    RunFor(0.2);
    EXPECT_THAT(Heard(shot), testing::UnorderedElementsAre("+near", "+far", "-near", "-far")) << rate;
  }
  Collider& ship = Box("ship", {30, 0, 0}, Vec3(0.1f));
  RunFrames(2);
  // A jump by position counts as travel: it sweeps from z = 0 to 9 through the plates left at x =
  // 30 by the first round.
  ship.Object().SetPosition({30, 0, 9});
  RunFrames(2);
  const auto heard = Heard(ship);
  EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 2), ElementsAre("+near", "+far"));

  ship.Object().SetPosition({30, 0, 0});
  ship.Teleported();
  RunFrames(2);
  EXPECT_THAT(Heard(ship), IsEmpty());
}

TEST_F(PhysicsTest, ATurnedBoxTouchesByItsShapeNotItsBounds) {
  // Turned by 45 degrees, the long axis runs through (1, 0, 1). The box at (1, 0, 0) is 0.71 from
  // that axis, beyond the 0.1 + 0.35 at which they could touch, yet well inside the axis-aligned
  // bounds.
  Collider& diagonal = Box("diagonal", {}, {0.2f, 1, 4});
  diagonal.Object().SetRotation(Euler(0, 45, 0));
  Box("on", {1, 0, 1}, Vec3(0.5f));
  Box("off", {1, 0, 0}, Vec3(0.5f));
  RunFrames(2);
  EXPECT_THAT(Heard(diagonal), ElementsAre("+on"));
}

TEST_F(PhysicsTest, QueriesSeePresentPosesAndARaySkipsMaskedLayersAndWhatItStartsIn) {
  Box("ship", {});
  Box("enemy", {0, 0, 2}).Object().Layer = 12;
  Collider& rock = Box("rock", {5, 0, 0});
  // No frame runs after this move, so the queries have to read the pose as it is now.
  rock.Object().SetPosition({0, 0, 4});

  EXPECT_EQ(Physics::Raycast({}, Forward, 10)->Target->Object().Name(), "enemy");
  // Clearing bit 12 masks the enemy's layer, so the ray goes on to the rock, whose near face is at
  // 4 - 0.5 = 3.5.
  const auto hit = Physics::Raycast({}, Forward, 10, ~(1u << 12));
  EXPECT_EQ(hit->Target, &rock);
  EXPECT_FLOAT_EQ(hit->Point.z, 3.5f);
  EXPECT_FALSE(Physics::Raycast({}, Forward, 3.4f, ~(1u << 12)));
  // Unlike the ray, the sphere counts the ship around its centre. Ship and enemy make two, and the
  // rock at 3.5 joins once the radius is 3.6.
  EXPECT_EQ(Physics::OverlapSphere({}, 3.4f).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({}, 3.6f).size(), 3u);
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyThoughStepsAndFramesDiffer) {
  GameObject& wall = NewObject();
  wall.Add<RigidBody>().Velocity = {0, 0, 6};
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = wall.DrawnPosition().z;
    RunFrames();
    // Six units a second make 0.1 in a sixtieth of a second, and every drawn frame must advance by
    // that much.
    EXPECT_NEAR(wall.DrawnPosition().z - before, 0.1, 1e-3);
  }
}

}  // namespace
}  // namespace tests
