// The briefing of the current mission: its three goals, and the list of ships to fly it with. The fight button is on
// each ship's item.
#pragma once

#include "engine/ui/scroll_view.h"
#include "frontend/story/goal_row.h"

namespace engine {
class Scene;
}

namespace frontend {

class LevelBeginScript : public engine::Component {
 public:
  static constexpr auto ObjectName = "LevelBeginAnimationContainer";

  struct Objective {
    GoalRow Goal;
    engine::Ref<engine::Widget> Done;
  };

  engine::Ref<engine::Text> MissionNumberText;
  engine::Ref<engine::Text> MissionDescText;
  std::array<Objective, Mission::GoalCount> Objectives;
  engine::Ref<engine::ScrollView> HorizontalScrollSnap;

  // The owned ships, then a slot for each type still to be won. Every call draws the bonus ship anew.
  void SetupShipList();
  void BackButtonAction();

 private:
  void Start() override;
  void SetupView();
  static void ShipSelected(int page);
};

void BuildLevelBegin(engine::Scene& scene);

}  // namespace frontend
