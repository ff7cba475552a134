// The preview path ahead of the ship: one step for each card of the combo row.
//
// A movement step ends at the first obstacle and carries a trigger box. The box's contacts, which arrive with the next
// physics step, light up what the ship will touch, or put the path into its crash or end-of-stage state.
#pragma once

#include <vector>

#include "action/combo/path_node.h"
#include "engine/ui/widget.h"

namespace action {

class PathLine;

class ComboLineController : public engine::Component {
 public:
  // Blinks after a crash.
  engine::Ref<engine::Widget> ClearComboImage;

  // A step touches a boundary; a step reaches the end of the stage.
  bool ComboCrash() const;
  bool EndStage() const;
  // Null without a path.
  PathNode* LastNode() const { return _nodes.empty() ? nullptr : _nodes.back().Get(); }
  // From the ship to the end of the last step; empty without a path.
  std::vector<engine::Vec3> Points() const;

  void DrawMovementPreview(const core::CardTemplate& card);
  void DeleteLastNodeAdded();
  void ClearMovementPreview();

  // For the steps' boxes.
  void SetComboCrashStatus(PathNode& node);
  void SetEndStageStatus(PathNode& node);
  // Lit while any step touches it.
  void UpdateIndicator(const Touchable& thing) const;

 private:
  static engine::Vec3 CheckCollision(engine::Vec3 start, engine::Vec3 destination);
  PathNode& AddNode(engine::Vec3 position);
  void AddColliderToLine(PathNode& node, engine::Vec3 start, engine::Vec3 end);
  void RemoveLastNode();
  void ShowCrash(bool crashed);

  engine::Ref<PathLine> _line;
  std::vector<engine::Ref<PathNode>> _nodes;
  engine::TweenHandle _clearComboSequence;
};

}  // namespace action
