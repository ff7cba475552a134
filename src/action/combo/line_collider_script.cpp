/*
 * Turns the contacts of one step's trigger box into state of the preview path. An enemy, mine or
 * item is noted on the step's node and its indicator refreshed; a boundary or an end-of-stage
 * collider is passed to the controller. Only the first kind is undone on exit.
 */
#include "action/combo/line_collider_script.h"

#include "action/combo/combo_line_controller.h"
#include "action/stage/touchable.h"
#include "core/tuning/constants.h"
#include "engine/physics/collider.h"

namespace action {

using core::Constants;

namespace {

Touchable* TouchableOf(const engine::Collider& collider) {
  const std::string& tag = collider.Tag();
  const bool lightsUp = tag == Constants::TAG_ENEMY_COLLIDER || tag == Constants::TAG_MINE_COLLIDER ||
                        tag == Constants::TAG_ITEM_COLLIDER;
  return lightsUp ? collider.Object().GetInParent<Touchable>() : nullptr;
}

}  // namespace

LineColliderScript::LineColliderScript(ComboLineController& path, PathNode& node) : _path(path), _node(node) {}

void LineColliderScript::OnTriggerEnter(engine::Collider& other) {
  const std::string& tag = other.Tag();
  if (Touchable* thing = TouchableOf(other)) {
    _node->TouchedIndicators.emplace_back(thing);
    // The node's list must change before this call, on entry and on exit alike, because the
    // indicator is lit according to what the steps touch.
    _path->UpdateIndicator(*thing);
  } else if (tag == Constants::TAG_BOUNDARY_COLLIDER) {
    _path->SetComboCrashStatus(*_node);
  } else if (tag == Constants::TAG_END_OF_STAGE_COLLIDER || tag == Constants::TAG_END_OF_STAGE_COMBO_PATH_COLLIDER) {
    _path->SetEndStageStatus(*_node);
  }
}

void LineColliderScript::OnTriggerExit(engine::Collider& other) {
  Touchable* thing = TouchableOf(other);
  if (!thing) return;
  std::erase(_node->TouchedIndicators, engine::Ref(thing));
  _path->UpdateIndicator(*thing);
}

}  // namespace action
