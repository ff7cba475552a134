// The pause screen: the mission's goals as they stand, or the rules of the mode, and the ways out of the run.
// Whoever opens it has stopped the game.
#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace frontend {
struct GoalStruct;
class UIItemContainerScript;
}  // namespace frontend

namespace action {

class GamePausedScript : public engine::Component {
 public:
  struct Objective {
    engine::Ref<frontend::UIItemContainerScript> Icon;
    engine::Ref<engine::Text> GoalText;
    engine::Ref<engine::Image> DoneImage;
    engine::Ref<engine::Text> DoneText;
  };

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Widget> MainContainer;
  // The main goal first.
  std::array<Objective, 3> Objectives;
  engine::Ref<engine::Widget> ArcadeHelpInfo;
  engine::Ref<engine::Widget> ScrambleHelpInfo;
  engine::Ref<engine::Widget> EnergyButton;

  void CloseButtonAction();
  // Leaves for a fresh start.
  void EnergyButtonAction();
  void GiveUpButtonAction();

 private:
  void Start() override;

  static void SetupObjective(const frontend::GoalStruct& goal, const Objective& objective);
};

void BuildGamePaused(engine::Scene& scene);

}  // namespace action
