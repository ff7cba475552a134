// The lesson on the hold: park the top card of the forward stack, then play the one it covered. The game goes on
// meanwhile. The static calls are safe in a run without this lesson.
#pragma once

#include "engine/ui/widget.h"

namespace action {

enum class TutorialDiscardStep { TutStep1, TutStep2, Disabled };

class TutorialDiscardScript : public engine::Component {
 public:
  static constexpr auto ObjectName = "CanvasTutorialDiscard";

  engine::Ref<engine::Widget> TutStep1Object;
  engine::Ref<engine::Widget> TutStep2Object;
  engine::Ref<engine::Widget> TutStep1PointerCanvasGroup;

  static TutorialDiscardStep GetCurrentStep();
  static void SetupStep(TutorialDiscardStep step);
  static void ShowStep1Pointer() { FadeStep1Pointer(1); }
  static void HideStep1Pointer() { FadeStep1Pointer(0); }
  // Puts a 2 on top of the forward stack, with a 3 under it.
  static void ReorderDeck();

 private:
  static TutorialDiscardScript* GetScript() { return engine::Find<TutorialDiscardScript>(ObjectName); }
  static void FadeStep1Pointer(float alpha);

  void Start() override;

  void GoTo(TutorialDiscardStep step);

  TutorialDiscardStep _currentStep = TutorialDiscardStep::Disabled;
  engine::TweenHandle _stepSequence;
  engine::TweenHandle _pointerSequence;
};

}  // namespace action
