#include "core/flow/transition_cover.h"

#include <fmt/format.h>

#include "core/flow/transitions_controller.h"
#include "engine/scene/animator.h"
#include "engine/scene/game_object.h"

namespace core {

void BuildTransitionCover(TransitionsController& transitions) {
  engine::GameObject& root = transitions.Object().AddChild("TransitionCanvas");
  transitions.BlockImage = root.AddChild("BlockImage");
  transitions.BlockImage->SetActive(false);

  auto& animator = root.Add<engine::Animator>();
  transitions.NewTransitionAnimator = animator;
  for (int variant = 1; variant <= TransitionsController::VariantCount; ++variant) {
    animator.AddState(fmt::format("NewTransitionIn-{}", variant), engine::Sequence);
    animator.AddState(fmt::format("NewTransitionOut-{}", variant), engine::Sequence);
  }
  animator.AddState("NewTransitionOut-default", engine::Sequence);
}

}  // namespace core
