/*
 * Dresses a map row for its mission's status and places it on the route. The status drives
 * colours, lock, plate and labels, while the stars come from the saved goals. Connecting two rows
 * reads both columns, so StandInColumn has to run on both before ConnectTo.
 */
#include "frontend/story/mission_row_script.h"

#include "core/tuning/constants.h"
#include "frontend/story/mission_selection_script.h"

namespace frontend {

using core::Constants;
using enum MissionLegalStatus;

void MissionRowScript::SetupLevelStatus(MissionLegalStatus status) {
  legalStatus = status;
  const bool open = status != enemy;
  const engine::Color territory =
      status == friendly ? Constants::COLOR_LEVEL_SELECTION_FRIENDLY : Constants::COLOR_LEVEL_SELECTION_ENEMY;
  // Only the node shows the dispute colour; for that status the connector and the orbit keep the
  // enemy colour.
  const engine::Color node = status == inDispute ? Constants::COLOR_LEVEL_SELECTION_IN_DISPUTE : territory;
  ConectorUp->Tint = ShipsInOrbit->Tint = territory;
  ButtonLevel->Style.Outline = ButtonLevelNumber->Style.Ink = node;

  ButtonLockedIcon->SetActive(!open);
  ButtonLevelNumber->SetActive(open);
  Plate->SetActive(open);
  MissionNameText->Value = open ? Mission.MissionDesc() : "";
  EnergyText->Value = std::to_string(Mission.EnergyCost);
  NewLabelContainer->SetActive(status == friendly && Mission.CountSavedGoals() == 0);
  CurrentMissionIndicator->SetActive(status == inDispute);

  const auto saved = Mission.SavedGoals();
  for (size_t i = 0; i < saved.size(); ++i) ObjectiveMarks[i]->SetActive(saved[i]);
}

void MissionRowScript::StandInColumn(int column) {
  _column = column;
  // Offsets count leftwards from the last column: column 3 gives (3 - 5) * 71 = -142.
  LevelGroup->Place.Offset.x = static_cast<float>(column - LastColumn) * ColumnWidth;
}

void MissionRowScript::ConnectTo(const MissionRowScript& next) {
  // Up is negative y. From column 5 to column 3 the step is (-142, -200): a connector about 245
  // long, leaning about -35 degrees and centred halfway.
  const engine::Vec2 step(static_cast<float>(next._column - _column) * ColumnWidth, -Height);
  ConectorUp->Place.Offset = step / 2.f;
  ConectorUp->Place.Size.y = glm::length(step);
  ConectorUp->Rotation = glm::degrees(std::atan2(step.x, Height));
  ConectorUp->SetActive(true);
}

void MissionRowScript::ButtonPressed() {
  // A locked row hides its plate, but its node can still be tapped, so the status is checked here.
  if (legalStatus != enemy) MissionSelectionScript::LevelRowPressed(Mission);
}

}  // namespace frontend
