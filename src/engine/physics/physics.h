// Contacts, rays and overlap queries among the enabled colliders. Queries see every pose as it is now.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Bit n stands for the objects of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~0u;

struct RayHit {
  Collider* Target;
  Vec3 Point;
  float Distance;
};

class Physics {
 public:
  // The first collider along the ray. One that the ray starts in is ignored.
  static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = AllLayers);

  // Oldest first. Acting on one result may destroy another, so check each handle.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers);

  // Reports the contacts since the last step, in the order in which they happened. The frame loop calls it.
  static void Step();

 private:
  friend class Collider;
  struct Contact;

  static void Insert(Collider& collider);
  static void Remove(Collider& collider);
  static void FollowPoses();
  static std::vector<Collider*> Near(const Volume& volume, Vec3 sweptFrom, LayerMask layers);
  static void FindContacts(Collider& mover, std::vector<Contact>& contacts);
  static void Tell(Collider& listener, Collider& other, bool entered);
};

}  // namespace engine
