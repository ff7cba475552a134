/*
 * Builds the tagged boxes that contacts are keyed on, and finds the multiplier an object carries.
 */
#include "action/collisions/hit_controller.h"

#include "action/stage/stage_geometry.h"

namespace action {

using namespace engine;

GameObject& AddTrigger(GameObject& parent, std::string_view tag, int layer, Vec2 footprint, Vec3 localPosition) {
  GameObject& object = parent.AddChild("", localPosition);
  object.SetTag(tag);
  object.Layer = layer;
  // The footprint's y becomes depth along z: (2, 3) is 2 wide and 3 deep.
  object.Add<BoxCollider>(Vec3(footprint.x, ColliderHeight, footprint.y), Up * ColliderCentreY);
  return object;
}

GameObject& AddHitBox(GameObject& parent, std::string_view tag, int layer, float footprint) {
  GameObject& object = AddTrigger(parent, tag, layer, Vec2(footprint));
  object.Add<HitController>();
  return object;
}

int& CarriedMultiplier(const GameObject& object) {
  // The object needs a carrier, as the result is dereferenced; callers may write through the
  // reference.
  return object.GetInChildren<ComboMultiplierCarrierScript>()->ComboMultiplier;
}

}  // namespace action
