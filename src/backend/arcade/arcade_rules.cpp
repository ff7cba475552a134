/*
 * Works out levels, segments and awards from the arguments alone, with no state, so a level or
 * segment can be recomputed at any time with the same result. The day number drives both scene and
 * ship, and SegmentFor judges a player by the ship that LevelFor then assigns.
 */
#include "backend/arcade/arcade_rules.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int RookieFighterLevel = 10;
constexpr int ProfessionalShipLevel = 20;

constexpr int SceneCount = 7;
constexpr int RunEnergy = 10;
constexpr double WallSpeed = 0.8;
constexpr double WallDistance = -7;
constexpr double WallMaxSpeed = 1.5;
constexpr double LevelLength = 220;

// Sorted by last place, since AwardFor takes the first row whose To is not passed: place 9 is
// Top10, place 10 is Top50.
constexpr Award PlaceAwards[] = {
    {"First", 0, 0, 0, 5, 1000}, {"Second", 1, 1, 1, 4, 800},  {"Third", 2, 2, 2, 3, 600},
    {"Top10", 3, 3, 9, 2, 400},  {"Top50", 4, 10, 49, 1, 300},
};
// Its last place is the board's.
constexpr Award FinisherAward = {"Finisher", 5, 50, 0, 0, 200};

// Seven scenes and four ships: each pairing comes round once in 28 days.
int Rotation(std::chrono::sys_days day, int count) {
  // The second modulo keeps days before 1970 in range: for a count of 7, day -1 gives (-1 + 7) % 7
  // = 6.
  return static_cast<int>((day.time_since_epoch().count() % count + count) % count);
}

}  // namespace

const char* BoardName(Board board) {
  // In the order of the Board numbers; at() throws for a number outside them.
  constexpr std::array Names = {"FriendsDaily", "Segment1Daily", "Segment2Daily", "Segment3Daily"};
  return Names.at(static_cast<std::size_t>(board));
}

// A lone fighter at level 9 is a beginner. At level 10, on a day whose ship is not the fighter,
// the level looked up is 0, which makes a rookie.
Board SegmentFor(std::chrono::sys_days day, const ShipLevels& levels) {
  const bool onlyFighter = std::all_of(levels.begin() + 1, levels.end(), [](int level) { return level == 0; });
  if (onlyFighter && levels[FighterShip] < RookieFighterLevel) return Board::Beginners;
  const int level = levels[static_cast<std::size_t>(Rotation(day, ShipTypeCount))];
  return level >= ProfessionalShipLevel ? Board::Professionals : Board::Rookies;
}

ArcadeLevel LevelFor(std::chrono::sys_days day, Board segment) {
  return {.Scene = "Arcade" + std::to_string(Rotation(day, SceneCount) + 1),
          .Ship = segment == Board::Beginners ? FighterShip : Rotation(day, ShipTypeCount),
          .Energy = RunEnergy,
          .Speed = WallSpeed,
          .Distance = WallDistance,
          .MaxSpeed = WallMaxSpeed,
          .Length = LevelLength};
}

Award AwardFor(std::int64_t position, std::int64_t boardSize) {
  for (const Award& award : PlaceAwards) {
    if (position <= award.To) return award;
  }
  Award award = FinisherAward;
  award.To = boardSize - 1;
  return award;
}

}  // namespace backend
