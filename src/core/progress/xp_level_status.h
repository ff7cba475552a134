// How experience turns into levels. Experience is counted within a level; the top level is always shown as full.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

struct ShipModel;

struct XpLevelStatusStruct {
  int Level = 1;
  int64_t XpPoints = 0;

  bool IsTopLevel() const;
  // At the top: the top itself.
  int NextLevel() const;
  // The experience that completes this level.
  int64_t AbsolutePointsNextLevel() const;
  int64_t MissingPointsNextLevel() const;
  // How full the level's bar is.
  float Fraction() const;
};

// What a gain of experience would make of a ship.
struct XpProgressionStatusStruct {
  XpLevelStatusStruct InitialLevelStatus;
  XpLevelStatusStruct CurrentlevelStatus;
  std::vector<std::string> RaisedLevels;  // each level reached, in order

  static XpProgressionStatusStruct StatusStructWithData(const ShipModel& ship, int64_t newXp);
};

}  // namespace core
