// Once the first supply box is open, the home screen dims and a hand points the way back to the fight, until the next
// touch. The reward panels show the pointer; the mask follows it. Neither blocks anything.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/input.h"

namespace frontend {

class HomeTutorialScript : public engine::Component {
 public:
  void HideAll() {
    TutBoxOpenFightNextMissionMask->SetActive(false);
    TutBoxOpenFightNextMissionPointer->SetActive(false);
  }

  engine::Ref<engine::GameObject> TutBoxOpenFightNextMissionMask, TutBoxOpenFightNextMissionPointer;

 private:
  void Update() override {
    if (engine::Input::WentDown()) HideAll();
    TutBoxOpenFightNextMissionMask->SetActive(TutBoxOpenFightNextMissionPointer->IsActive());
  }
};

}  // namespace frontend
