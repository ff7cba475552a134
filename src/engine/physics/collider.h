// A trigger volume that follows its object's pose and scale. Nothing pushes anything: colliders only report.
//
// When two begin or cease to overlap, every component on both objects hears it in the next physics step. Movement
// between steps is swept, so nothing is jumped over. A collider that is disabled or destroyed leaves without an exit.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

struct btDbvtNode;

namespace engine {

// A box with rounded edges, in the world: a sphere has no extents, a plain box no radius.
struct Volume {
  Vec3 Center;
  Quat Rotation;
  Vec3 HalfExtents;
  float Radius = 0;
};

class Collider : public Component {
 public:
  const std::string& Tag() const { return Object().Tag(); }
  Volume WorldVolume() const;

  // These two never report each other.
  void Ignore(Collider& other);
  // The way from the last physics step to here was a jump: it is not swept.
  void Teleported() { _sweptFrom = WorldVolume().Center; }

 protected:
  explicit Collider(const Volume& local) : _local(local) {}

 private:
  friend class Physics;

  void Start() override { Teleported(); }
  void OnEnable() override;
  void OnDisable() override;

  Volume _local;
  Volume _world;
  Vec3 _sweptFrom;
  btDbvtNode* _leaf = nullptr;
  unsigned _poseVersion = 0;
  unsigned _number = 0;  // orders contacts the same way in every run
  bool _moved = false;
  std::vector<Ref<Collider>> _ignored;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size, Vec3 center = {}) : Collider({.Center = center, .HalfExtents = size / 2.f}) {}
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 center = {}) : Collider({.Center = center, .Radius = radius}) {}
};

}  // namespace engine
