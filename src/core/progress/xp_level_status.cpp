/*
 * Looks up the points each level needs and applies a gain of experience by climbing level by level
 * on a copy, leaving the ship unchanged.
 */
#include "core/progress/xp_level_status.h"

#include "core/progress/ship_model.h"
#include "core/tuning/constants.h"

namespace core {

bool XpLevelStatusStruct::IsTopLevel() const { return Level >= Constants::MAX_LEVEL; }

int XpLevelStatusStruct::NextLevel() const { return IsTopLevel() ? Constants::MAX_LEVEL : Level + 1; }

// The table is indexed by the level to be reached: level 3 reads the entry of level 4.
int64_t XpLevelStatusStruct::AbsolutePointsNextLevel() const { return Constants::PLAYER_LEVEL_SCORE.at(NextLevel()); }

int64_t XpLevelStatusStruct::MissingPointsNextLevel() const {
  return IsTopLevel() ? 0 : AbsolutePointsNextLevel() - XpPoints;
}

float XpLevelStatusStruct::Fraction() const {
  return IsTopLevel() ? 1 : static_cast<float>(XpPoints) / static_cast<float>(AbsolutePointsNextLevel());
}

XpProgressionStatusStruct XpProgressionStatusStruct::StatusStructWithData(const ShipModel& ship, int64_t newXp) {
  XpProgressionStatusStruct result{{ship.Level, ship.Experience}, {ship.Level, ship.Experience + newXp}};
  XpLevelStatusStruct& status = result.CurrentlevelStatus;
  while (!status.IsTopLevel() && status.MissingPointsNextLevel() <= 0) {
    // The missing points are zero or negative here, so negating them gives the surplus: 1200
    // points where 1000 are needed carry 200 into the next level.
    status = {status.NextLevel(), -status.MissingPointsNextLevel()};
    result.RaisedLevels.push_back(std::to_string(status.Level));
  }
  // Surplus beyond the top level is dropped.
  if (status.IsTopLevel()) status.XpPoints = status.AbsolutePointsNextLevel();
  return result;
}

}  // namespace core
