/*
 * Finds which colliders begin or cease to overlap and answers ray and sphere queries. A bounding
 * tree yields candidates, and exact tests on the cached world volumes decide. `FollowPoses` must
 * refresh tree and volumes before either is read, as the step and both public queries do. A step
 * first gathers its contacts, then settles the sweep state, and only then calls components, so
 * listeners cannot disturb the search.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/shutdown.h"
#include "engine/scene/world.h"

namespace engine {

struct Physics::Contact {
  float When;  // 0 to 1 through the step
  // Handles rather than pointers, since a listener told of an earlier contact may destroy either
  // collider.
  Ref<Collider> A;
  Ref<Collider> B;
  bool Entered;
};

namespace {

// Volumes this close count as touching, so that one that ends exactly at a ray's hit meets what was hit.
constexpr float Skin = 0.002f;
constexpr float SweepSpacing = 0.05f;
// Caps the cost: beyond 20 units of travel the samples lie further apart than `SweepSpacing`.
constexpr int MostSweepSamples = 400;

struct Touch {
  // Plain pointers are enough, as `Remove` drops the pairs of a collider that leaves.
  Collider* A;
  Collider* B;
  // The last step that ended with the two overlapping. 0 matches no step, because `Step` is raised
  // before it is first used.
  long SeenInStep;
};

struct State {
  btDbvt Tree;
  std::vector<Collider*> Colliders;
  // Keyed by the colliders' numbers, lower first. Addresses would order the pairs differently from
  // run to run.
  std::map<std::pair<unsigned, unsigned>, Touch> Touching;
  unsigned LastNumber = 0;
  long Step = 0;
};

State state;
const OnShutdown restartNumbers([] { state.LastNumber = 0; });

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

btDbvtVolume Bounds(const Volume& volume, Vec3 sweptFrom) {
  const glm::mat3 axes = glm::mat3_cast(volume.Rotation);
  // How far the turned box extends along each world axis. Half extents of 1 turned by 45 degrees
  // about y reach 1.41 along x and z, and 1 along y.
  const Vec3 reach = glm::abs(axes[0]) * volume.HalfExtents.x + glm::abs(axes[1]) * volume.HalfExtents.y +
                     glm::abs(axes[2]) * volume.HalfExtents.z + volume.Radius + Skin;
  // Encloses both ends of the way: a radius of 1 moved from x = 0 to 10 spans -1.002 to 11.002.
  return btDbvtVolume::FromMM(ToBullet(glm::min(volume.Center, sweptFrom) - reach),
                              ToBullet(glm::max(volume.Center, sweptFrom) + reach));
}

// The volume without its rounding: a sphere shrinks to a point. The extents are set directly
// because the box shape's constructor would take a collision margin off them.
struct Core {
  explicit Core(const Volume& volume) : Shape(btVector3(1, 1, 1)) {
    const Quat& q = volume.Rotation;
    Shape.setImplicitShapeDimensions(ToBullet(volume.HalfExtents));
    Pose = btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.Center));
  }

  btBoxShape Shape;
  btTransform Pose;
};

bool Overlap(const Volume& a, const Volume& b) {
  const Core first(a), second(b);
  btGjkEpaSolver2::sResults result;
  const bool apart =
      btGjkEpaSolver2::Distance(&first.Shape, first.Pose, &second.Shape, second.Pose, btVector3(1, 0, 0), result);
  // The distance is between the cores, so the radii are added back: points 1.4 apart with radii 1
  // and 0.5 overlap. When the cores themselves meet there is no distance, and the status tells
  // that from a failed solve.
  return apart ? result.distance <= a.Radius + b.Radius + Skin
               : result.status == btGjkEpaSolver2::sResults::Penetrating;
}

// When, from 0 to 1, `mover` first touched `other` on a straight way of `travel` that ended where it is now.
std::optional<float> FirstTouch(Volume mover, Vec3 travel, const Volume& other) {
  // At least one sample, so a volume that did not move is still tested where it is.
  const int samples = std::clamp(static_cast<int>(std::ceil(glm::length(travel) / SweepSpacing)), 1, MostSweepSamples);
  const Vec3 end = mover.Center;
  const btDbvtVolume otherBounds = Bounds(other, other.Center);
  for (int i = 1; i <= samples; ++i) {
    const float when = static_cast<float>(i) / static_cast<float>(samples);
    // Steps from just after the start to the end: a travel of 0.12 is tested at 1/3, 2/3 and 1.
    // `other` stays at its final place, so `travel` has to be relative to it.
    mover.Center = end - travel * (1 - when);
    if (Intersect(Bounds(mover, mover.Center), otherBounds) && Overlap(mover, other)) return when;
  }
  return std::nullopt;
}

// How far along the ray it enters the volume; below 0 when it misses or starts inside.
float RayEntry(const Volume& volume, Vec3 origin, Vec3 direction) {
  // In the volume's own frame the box is aligned with the axes. The conjugate inverts a unit
  // rotation.
  const Quat toLocal = glm::conjugate(volume.Rotation);
  const Vec3 from = toLocal * (origin - volume.Center);
  const Vec3 along = toLocal * direction;
  // Taken as a sphere, extents unread: the box and sphere colliders set either extents or a
  // radius, never both.
  if (volume.Radius > 0) {
    // Needs a unit `direction`. With the centre 10 ahead and a radius of 2, `closest` is 10,
    // `inside` is 4 and the entry is 8. A negative `inside` means that the ray passes by.
    const float closest = -glm::dot(from, along);
    const float inside = volume.Radius * volume.Radius - glm::dot(from, from) + closest * closest;
    return inside < 0 ? -1 : closest - std::sqrt(inside);
  }
  // Each axis narrows the stretch of ray between the box's two faces. For half extents of 1 seen
  // from 5 away along x, that axis gives 4 to 6. An empty stretch is a miss.
  float enter = -INFINITY, leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = volume.HalfExtents[axis];
    // A ray parallel to the faces would divide by about zero; it misses unless it runs between
    // them.
    if (std::abs(along[axis]) < 1e-7f) {
      if (std::abs(from[axis]) > half) return -1;
      continue;
    }
    const float middle = -from[axis] / along[axis], reach = half / std::abs(along[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  return enter <= leave ? enter : -1;
}

}  // namespace

void Physics::Insert(Collider& collider) {
  collider._world = collider.WorldVolume();
  // Starts without a sweep: appearing somewhere is not a way travelled.
  collider._sweptFrom = collider._world.Center;
  collider._poseVersion = collider.Object().PoseVersion();
  collider._number = ++state.LastNumber;
  // Counts as moved, so the next step also finds overlaps with colliders that stand still.
  collider._moved = true;
  collider._leaf = state.Tree.insert(Bounds(collider._world, collider._sweptFrom), &collider);
  state.Colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  state.Tree.remove(std::exchange(collider._leaf, nullptr));
  std::erase(state.Colliders, &collider);
  // The pairs hold plain pointers, so they must go with the collider. This is also why no exit is
  // reported.
  std::erase_if(state.Touching,
                [&](const auto& pair) { return pair.second.A == &collider || pair.second.B == &collider; });
}

void Physics::FollowPoses() {
  for (Collider* collider : state.Colliders) {
    if (collider->_poseVersion == collider->Object().PoseVersion()) continue;
    collider->_world = collider->WorldVolume();
    collider->_poseVersion = collider->Object().PoseVersion();
    collider->_moved = true;
    // Still reaches back to the last step's position, which only `Step`, `Insert` and `Teleported`
    // change. A query between steps therefore does not shorten the sweep.
    btDbvtVolume bounds = Bounds(collider->_world, collider->_sweptFrom);
    state.Tree.update(collider->_leaf, bounds);
  }
}

std::vector<Collider*> Physics::Near(const Volume& volume, Vec3 sweptFrom, LayerMask layers) {
  struct Gather : btDbvt::ICollide {
    std::vector<Collider*> Found;
    void Process(const btDbvtNode* leaf) override { Found.push_back(static_cast<Collider*>(leaf->data)); }
  } gather;
  state.Tree.collideTV(state.Tree.m_root, Bounds(volume, sweptFrom), gather);
  // One bit for each layer: a mask of binary 100 keeps layer 2 only.
  std::erase_if(gather.Found, [layers](Collider* found) { return !(layers >> found->Object().Layer & 1); });
  // The tree's order depends on its shape; numbers make the results repeatable.
  std::ranges::sort(gather.Found, {}, &Collider::_number);
  return std::move(gather.Found);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  // Normalizing a zero vector would give NaN.
  if (direction == Vec3(0)) return std::nullopt;
  FollowPoses();
  direction = glm::normalize(direction);
  std::optional<RayHit> hit;
  // A point at the ray's end, swept from the origin, makes bounds that enclose the whole ray.
  for (Collider* collider : Near({.Center = origin + direction * maxDistance}, origin, layers)) {
    const float distance = RayEntry(collider->_world, origin, direction);
    // At equal distances the collider with the lower number stays the hit.
    if (distance < 0 || distance > maxDistance || (hit && hit->Distance <= distance)) continue;
    hit = {collider, origin + direction * distance, distance};
  }
  return hit;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  FollowPoses();
  const Volume sphere{.Center = center, .Radius = radius};
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Near(sphere, center, layers)) {
    if (Overlap(sphere, collider->_world)) found.emplace_back(collider);
  }
  return found;
}

// Tests one mover against its neighbours, records new pairs and refreshes known ones. The
// comparison of numbers also drops the mover itself, which its own bounds find.
void Physics::FindContacts(Collider& mover, std::vector<Contact>& contacts) {
  const auto ignores = [](const Collider& one, Collider* other) {
    return std::ranges::find(one._ignored, other, &Ref<Collider>::Get) != one._ignored.end();
  };
  for (Collider* other : Near(mover._world, mover._sweptFrom, AllLayers)) {
    // Of two movers the older one does the work.
    if (other->_moved && other->_number <= mover._number) continue;
    // `Ignore` stores the entry on one side only, so both lists are searched.
    if (ignores(mover, other) || ignores(*other, &mover)) continue;

    const std::pair<unsigned, unsigned> key = std::minmax(mover._number, other->_number);
    if (const auto known = state.Touching.find(key); known != state.Touching.end()) {
      // A known pair has had its enter. Only the final positions matter now; without this mark
      // `Step` takes the pair as parted.
      if (Overlap(mover._world, other->_world)) known->second.SeenInStep = state.Step;
      continue;
    }
    // Motion relative to `other`: two colliders that moved 3 to the right together have no travel.
    const Vec3 travel = (mover._world.Center - mover._sweptFrom) - (other->_world.Center - other->_sweptFrom);
    const std::optional<float> when = FirstTouch(mover._world, travel, other->_world);
    if (!when) continue;
    contacts.push_back({*when, mover, other, true});
    // A pair that touched on the way but ended apart gets 0, so `Step` adds its exit at once. A
    // shot that passes through a target enters at 0.4, say, and exits at 1.
    state.Touching[key] = {&mover, other, Overlap(mover._world, other->_world) ? state.Step : 0};
  }
}

void Physics::Step() {
  World::StartNewComponents();
  FollowPoses();
  ++state.Step;

  std::vector<Contact> contacts;
  std::vector<Collider*> movers;
  std::ranges::copy_if(state.Colliders, std::back_inserter(movers), &Collider::_moved);
  for (Collider* mover : movers) FindContacts(*mover, contacts);
  std::erase_if(state.Touching, [&](const auto& pair) {
    const Touch& touch = pair.second;
    // A pair in which neither moved was not tested, so an old mark does not mean that it parted.
    const bool parted = (touch.A->_moved || touch.B->_moved) && touch.SeenInStep != state.Step;
    if (parted) contacts.push_back({1, touch.A, touch.B, false});
    return parted;
  });
  // Only after the search for parted pairs, which still reads `_moved`.
  for (Collider* mover : movers) {
    mover->_moved = false;
    mover->_sweptFrom = mover->_world.Center;
  }

  // Stable, so contacts at the same moment keep their order, and enters come before the exits
  // added after them.
  std::ranges::stable_sort(contacts, {}, &Contact::When);
  for (const Contact& contact : contacts) {
    // Asked again for each contact, because listeners of earlier ones may have destroyed or
    // disabled a collider.
    if (!contact.A || !contact.B || !contact.A->IsActiveAndEnabled() || !contact.B->IsActiveAndEnabled()) continue;
    // The second hears it even when the first was destroyed by it: the memory lasts to the end of the frame.
    Collider &a = *contact.A, &b = *contact.B;
    Tell(a, b, contact.Entered);
    Tell(b, a, contact.Entered);
  }
}

void Physics::Tell(Collider& listener, Collider& other, bool entered) {
  // Walks a copy, as a listener may change the object's component list.
  for (Component* component : std::vector(listener.Object().Components())) {
    if (!component->IsActiveAndEnabled()) continue;
    // Guarded one by one: an ordinary exception costs one component its call, and the others still
    // hear the contact.
    Guarded([&] {
      if (entered) {
        component->OnTriggerEnter(other);
      } else {
        component->OnTriggerExit(other);
      }
    });
  }
}

}  // namespace engine
