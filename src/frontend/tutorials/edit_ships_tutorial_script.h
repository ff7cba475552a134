// The lessons of the ship editor: the first time it opens from the out-of-cards offer it walks the player through
// taking one free card; on later visits it shows a tip.
//
// The editor's scene puts it on an object named "CanvasTutorialBuy" and wires the fields. Without that object the
// static calls do nothing.
#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace frontend {

class EditShipsTutorialScript : public engine::Component {
 public:
  static constexpr auto ObjectName = "CanvasTutorialBuy";

  engine::Ref<engine::Widget> TutBuyPointer;
  engine::Ref<engine::Widget> TutClosePointer;
  engine::Ref<engine::Widget> TutFightPointer;
  engine::Ref<engine::Widget> TutOutOfCardsStep1;
  engine::Ref<engine::Widget> TutOutOfCardsStep2;
  engine::Ref<engine::Widget> Reminder;
  engine::Ref<engine::Text> TutOutOfCardsStep1Text;
  engine::Ref<engine::Text> TutOutOfCardsStep2Text;
  engine::Ref<engine::Text> ReminderText;
  engine::Ref<engine::ScrollView> ScrollRect;
  engine::Ref<engine::Widget> FirstStepScrollRect;

  static EditShipsTutorialScript* GetInstance();
  // From step 1 until the editor closes.
  static bool OutOfCardsTutorialInProgress();
  // It is in progress and its free card has not been taken yet.
  static bool FreeCardWaits();

  // 1: the editor opened. 2: the card's info opened. 3: the free card was taken. 4: the info closed, which ends the
  // lesson for good.
  static void SetupOutOfCardsTutorial(int step);
  // Without `force` the tip stops after it has been shown often enough.
  static void SetupReminderBuyCards(bool force);

  void HideAll();

 private:
  void Start() override;
  void BeginOutOfCardsTutorial();
  void EndOutOfCardsTutorial();

  bool _outOfCardsTutorialInProgress = false;
};

}  // namespace frontend
