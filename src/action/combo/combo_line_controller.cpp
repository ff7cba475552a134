/*
 * Keeps the preview path of the combo being put together. Each card adds a node, and a movement
 * card also extends the line, up to the first obstacle in its way. Colliders laid along the line
 * hold this controller and their node, through which a crash or the end of the stage can be
 * recorded. Nodes come off from the end only, and the crash look and touched indicators are then
 * worked out again from those that are left.
 */
#include "action/combo/combo_line_controller.h"

#include <algorithm>

#include "action/collisions/hit_controller.h"
#include "action/combo/combo_cards_controller.h"
#include "action/combo/line_collider_script.h"
#include "action/combo/path_line.h"
#include "action/pad/blink.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_geometry.h"
#include "action/stage/touchable.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace action {

using namespace engine;

namespace {

// Every layer but these two, so enemies, items and the path's own boxes do not cut a step short.
constexpr LayerMask Obstacles = ~(1u << IgnoreRaycastLayer | 1u << TargetLayer);
constexpr float ShortestStep = 0.01f;
// A box that ends on the face of a boundary must still touch it.
constexpr float BoxOverhang = 0.02f;

PlayerController& Ship() { return *core::Hub().PlayerController(); }

}  // namespace

bool ComboLineController::ComboCrash() const {
  // Asked of the nodes each time, so removing the one that crashed is enough to clear the state.
  return std::ranges::any_of(_nodes, [](const Ref<PathNode>& node) { return node->Crashes; });
}

bool ComboLineController::EndStage() const {
  return std::ranges::any_of(_nodes, [](const Ref<PathNode>& node) { return node->EndsStage; });
}

std::vector<Vec3> ComboLineController::Points() const { return _line ? _line->Points : std::vector<Vec3>(); }

void ComboLineController::DrawMovementPreview(const core::CardTemplate& card) {
  if (!_line) _line = Object().GetScene().Add("PreviewPath").Add<PathLine>(Ship().CurrentPlayerPosition());
  const Vec3 previous = _line->Points.back();
  if (card.IsSpecial()) {
    const auto moved = std::find_if(_nodes.rbegin(), _nodes.rend(), [](const auto& node) { return node->Moves; });
    // Counts the cards already played on this spot: after a move and two specials it is 2, and
    // with no move yet it is the number of all nodes. It must be taken before AddNode, or the new
    // node would count itself.
    const auto earlierHere = static_cast<int>(moved - _nodes.rbegin());
    AddNode(previous).ShowAction(card, earlierHere);
    return;
  }

  const Vec3 destination = previous + card.vector;
  // The path ends where the ray hits, and the next card starts from there.
  const Vec3 end = CheckCollision(previous, destination);
  _line->Extend(end);
  PathNode& node = AddNode(end);
  node.Moves = true;
  node.ShowStop(end != destination);
  Ship().ViewFollow->SetPosition(Ship().ViewFollow->Position() + card.vector);
  AddColliderToLine(node, previous, end);
}

Vec3 ComboLineController::CheckCollision(Vec3 start, Vec3 destination) {
  const float length = glm::distance(start, destination);
  // Too short to divide by below, as it would give no usable direction.
  if (length < ShortestStep) return destination;
  const auto hit = Physics::Raycast(start, (destination - start) / length, length, Obstacles);
  return hit ? hit->Point : destination;
}

PathNode& ComboLineController::AddNode(Vec3 position) {
  return *_nodes.emplace_back(_line->Object().AddChild("Node", position).Add<PathNode>());
}

void ComboLineController::AddColliderToLine(PathNode& node, Vec3 start, Vec3 end) {
  const float length = glm::distance(start, end);
  if (length < ShortestStep) return;
  const auto box = [&](GameObject& object) {
    object.SetName("LineCollider");
    object.SetTag(core::Constants::TAG_LINE_RENDERER_COLLIDER);
    object.Layer = IgnoreRaycastLayer;
    // A step of length 3 gets a box 3.04 long, reaching 0.02 past both ends.
    object.Add<BoxCollider>(Vec3(1, PathLine::Width, length + 2 * BoxOverhang));
    object.Add<LineColliderScript>(*this, node);
  };
  Instantiate(box, node, (start + end) / 2.f + Up * ColliderCentreY, LookRotation(end - start));
}

void ComboLineController::SetComboCrashStatus(PathNode& node) {
  // A node may be reported more than once, but the sound and the refresh happen only the first
  // time.
  if (std::exchange(node.Crashes, true)) return;
  core::SoundFxManager::ComboCrash();
  node.ShowCrash();
  ShowCrash(true);
  CardCanvas().ComboCardsController->DisableAnimateComboButton();
  CardCanvas().ComboCardsController->UpdateButtons();
}

void ComboLineController::ShowCrash(bool crashed) {
  if (_line) _line->Crashed = crashed;
  _clearComboSequence.Kill();
  ClearComboImage->Alpha = 1;
  if (crashed) _clearComboSequence = Play(Blink(*ClearComboImage));
}

void ComboLineController::SetEndStageStatus(PathNode& node) {
  // The mark is kept even on a crashed path, though the combo button then does not blink.
  if (std::exchange(node.EndsStage, true) || ComboCrash()) return;
  CardCanvas().ComboCardsController->AnimateComboButton();
}

void ComboLineController::UpdateIndicator(const Touchable& thing) const {
  // Another node may touch the same thing, so the indicator goes out only when none does.
  thing.EnableTouchedIndicator(std::ranges::any_of(_nodes, [&](const auto& node) { return node->Touches(thing); }));
}

void ComboLineController::RemoveLastNode() {
  PathNode& node = *_nodes.back();
  // Taken off the list before the indicators are updated, or the node would still count as
  // touching them.
  _nodes.pop_back();
  for (const Ref<Touchable>& thing : node.TouchedIndicators) {
    // The thing may have been destroyed since it was touched.
    if (thing) UpdateIndicator(*thing);
  }
  // Special cards added no point to the line, so there is none to take back.
  if (node.Moves) _line->Retract();
  Destroy(node);
}

void ComboLineController::DeleteLastNodeAdded() {
  if (_nodes.empty()) return;
  // Read now, because the node is destroyed by the next call.
  const bool moved = LastNode()->Moves;
  RemoveLastNode();
  // An earlier node may have crashed as well, in which case the warning stays.
  ShowCrash(ComboCrash());
  if (moved) Ship().ViewFollow->SetPosition(_line->Points.back());
}

void ComboLineController::ClearMovementPreview() {
  while (!_nodes.empty()) RemoveLastNode();
  Destroy(_line);
  ShowCrash(false);
  // With no path left, the view's target returns to the ship.
  Ship().ViewFollow->SetPosition(Ship().PlayerVisibleObject->Position());
}

}  // namespace action
