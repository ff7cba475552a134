// The saved outcome of one story mission, over all its runs. A goal's flag never turns back to false.
#pragma once

namespace core {

struct MissionStatusModel {
  int MissionNumber = 0;
  int HorizontalPosition = 0;  // its column on the map, drawn once; 0 until then
  bool FirstObjectiveAccomplished = false;
  bool SecondObjectiveAccomplished = false;
  bool ThirdObjectiveAccomplished = false;
  int DiamondsCollected = 0;
  int LootBoxesCollected = 0;
  int UsedDiamonds = 0;
  int Ads = 0;
  int Attempts = 0;
};

}  // namespace core
