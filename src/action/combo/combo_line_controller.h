// The preview path ahead of the ship: one step for each card of the combo row.
//
// A movement step ends at the first obstacle and carries a trigger box, whose contacts (CollisionController) light up
// what the ship will touch, or put the path into its crash or end-of-stage state.
#pragma once

#include <vector>

#include "core/cards/card_template.h"
#include "engine/ui/widget.h"

namespace action {

class PathLine;

// On every node and marker of the path: the indicators that were lit while it was the last one.
class NodeTouchedObjects : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> TouchedIndicators;
};

class ComboLineController : public engine::Component {
 public:
  // Blinks after a crash.
  engine::Ref<engine::Widget> ClearComboImage;

  // Null outside a run.
  static ComboLineController* Script();

  bool ComboCrash() const { return _comboCrash; }
  bool EndStage() const { return _endStage; }
  // Null without a path.
  NodeTouchedObjects* LastNode() const;
  // From the ship to the end of the last step; empty without a path.
  std::vector<engine::Vec3> Points() const;

  void DrawMovementPreview(const core::CardTemplate& card);
  void DeleteLastNodeAdded();
  void ClearMovementPreview();

  // Both do nothing without a path.
  void SetComboCrashStatus();
  void SetEndStageStatus();

 private:
  struct Step {
    engine::Ref<NodeTouchedObjects> Node;
    engine::Ref<engine::Collider> Box;  // None for a special card, or for a move that is stopped at once.
    bool Moves = false;
  };

  static engine::Vec3 CheckCollision(engine::Vec3 start, engine::Vec3 destination);
  engine::Collider* AddColliderToLine(engine::Vec3 start, engine::Vec3 end);
  NodeTouchedObjects& AddNode(const engine::Template& look);
  void ReopenPath();
  static void DisableAllTouchedIndicators();

  engine::Ref<PathLine> _line;
  std::vector<Step> _steps;
  bool _comboCrash = false;
  bool _endStage = false;
  engine::TweenHandle _clearComboSequence;
};

}  // namespace action
