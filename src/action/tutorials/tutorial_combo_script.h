// The fourteen panels of the first mission, which walk the player through three combos. Each stops the game until the
// player does what it asks. The static calls are safe in a run without this tutorial.
#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace action {

enum class TutorialComboStep {
  TutStep1,
  TutStep2,
  TutStep3,
  TutStep4,
  TutStep5,
  TutStep6,
  TutStep7,
  TutStep8,
  TutStep9,
  TutStep10,
  TutStep11,
  TutStep12,
  TutStep13,
  TutStep14,
  Disabled
};

// What the player can do to get on.
enum class TutorialComboTrigger { Card, ComboButton, ContinueButton };

class TutorialComboScript : public engine::Component {
 public:
  static constexpr auto ObjectName = "CanvasTutorialCombo";
  static constexpr int StepCount = static_cast<int>(TutorialComboStep::Disabled);

  std::array<engine::Ref<engine::Widget>, StepCount> TutStepObjects;
  // Catches every touch while the panels change.
  engine::Ref<engine::Widget> TutCompleteMask;
  engine::Ref<engine::Widget> SkipTutorial;

  static TutorialComboStep GetCurrentStep();
  static TutorialComboTrigger TriggerOf(TutorialComboStep step);
  static void SetupStep(TutorialComboStep step);
  // Goes to the next step if this is what the present one waits for.
  static void Advance(TutorialComboTrigger trigger);

  void ButtonAction() { Advance(TutorialComboTrigger::ContinueButton); }
  // Ends the mission as if all its goals had been met.
  void SkipButtonAction();

 private:
  static TutorialComboScript* GetScript() { return engine::Find<TutorialComboScript>(ObjectName); }

  void Start() override;

  void GoTo(TutorialComboStep step);
  // Fades the step's panel in or out, with the skip button if it has one.
  engine::Tween Fade(TutorialComboStep step, bool shown);

  TutorialComboStep _currentStep = TutorialComboStep::Disabled;
};

}  // namespace action
