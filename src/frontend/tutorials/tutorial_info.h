// The milestones of the prologue: at which mission each lesson happens, and how often the tips are shown.
#pragma once

namespace frontend {

struct TutorialInfo {
  static constexpr int TutorialComboMissionId = 41;
  // Until this mission starts, a result screen leads straight to the next briefing instead of the map.
  static constexpr int AvoidMissionSelectUntilMissionId = 43;
  static constexpr int FirstLevelsPointersUntilMissionId = 44;
  static constexpr int TutorialGetCards1MissionId = 44;
  static constexpr int TutorialGetCards2MissionId = 48;
  static constexpr int LastTutorialMissionId = 50;

  static constexpr int OutOfCardsTutorialFreeCardsToBuy = 1;
  static constexpr int EditShipsTipTimesToShow = 10;
};

}  // namespace frontend
