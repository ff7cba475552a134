// One mission on the map: its node, its stars, and the stretch of route up to the next one.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/story/mission.h"

namespace frontend {

// friendly: open to play. inDispute: the one to play now. enemy: locked.
enum class MissionLegalStatus { friendly, enemy, inDispute };

class MissionRowScript : public engine::Component {
 public:
  // The columns that a node can stand in.
  static constexpr int FirstColumn = 3;
  static constexpr int LastColumn = 5;
  static constexpr float Height = 200;
  static constexpr float ColumnWidth = 71;

  explicit MissionRowScript(const frontend::Mission& mission) : Mission(mission) {}

  const frontend::Mission& Mission;
  MissionLegalStatus legalStatus = MissionLegalStatus::enemy;

  engine::Ref<engine::Widget> LevelGroup;  // Everything that moves with the column.
  engine::Ref<engine::Image> ConectorUp;
  engine::Ref<engine::Image> ShipsInOrbit;
  engine::Ref<engine::Shape> ButtonLevel;
  engine::Ref<engine::Text> ButtonLevelNumber;
  engine::Ref<engine::Widget> ButtonLockedIcon;
  engine::Ref<engine::Widget> Plate;  // Carries the name, the stars and the cost of a mission that is open.
  std::array<engine::Ref<engine::Widget>, frontend::Mission::GoalCount> ObjectiveMarks;
  engine::Ref<engine::Text> MissionNameText;
  engine::Ref<engine::Widget> NewLabelContainer;
  engine::Ref<engine::Text> EnergyText;
  engine::Ref<engine::Widget> CurrentMissionIndicator;

  void SetupLevelStatus(MissionLegalStatus status);
  void StandInColumn(int column);
  // Leans the connector towards that row's column.
  void ConnectTo(const MissionRowScript& next);

  void ButtonPressed();

 private:
  int _column = LastColumn;
};

}  // namespace frontend
