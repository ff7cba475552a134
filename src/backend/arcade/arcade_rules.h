// The arcade's rules as plain functions: who flies what, on which board, and what a place pays. Days are UTC.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace backend {

// The game's ship types by their number on the wire: fighter, bomber, harvester, scout.
inline constexpr int ShipTypeCount = 4;
inline constexpr int FighterShip = 0;
// The level of each of a player's ships; 0 for one that is not owned.
using ShipLevels = std::array<int, ShipTypeCount>;

// The three segments are stored by number. Friends holds every social user, whatever their segment.
enum class Board { Friends = 0, Beginners = 1, Rookies = 2, Professionals = 3 };

// Also the game's text key for the board.
const char* BoardName(Board board);

Board SegmentFor(std::chrono::sys_days day, const ShipLevels& levels);

struct ArcadeLevel {
  std::string Scene;
  int Ship = FighterShip;
  int Energy = 0;
  // The death wall.
  double Speed = 0;
  double Distance = 0;
  double MaxSpeed = 0;
  double Length = 0;
};

ArcadeLevel LevelFor(std::chrono::sys_days day, Board segment);

struct Award {
  const char* Name;
  int Index;
  // Places count from 0.
  std::int64_t From;
  std::int64_t To;
  int Diamonds;
  int Gold;
};

Award AwardFor(std::int64_t position, std::int64_t boardSize);

}  // namespace backend
