// The lesson on reading a card: it stops the game until the player has held a card long enough to open its info.
#pragma once

#include "engine/ui/widget.h"

namespace action {

class PauseTutorialScript : public engine::Component {
 public:
  static constexpr auto ObjectName = "CanvasHelpPause";

  engine::Ref<engine::Widget> HoldMask;
  engine::Ref<engine::Widget> HoldText;
  engine::Ref<engine::Widget> HoldPointer;

  // Both do nothing in a run without this lesson.
  static void ShowHoldTutorial();
  static void HideHoldTutorial();
  // No card moves meanwhile, so that the one pointed at stays.
  static bool IsShowing();

 private:
  void Start() override;

  void HideAll();

  engine::Ref<engine::Widget> _backgroundFade;
};

}  // namespace action
