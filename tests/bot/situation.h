// What the bot knows at one moment, as plain data: the lane ahead, the shots in the air and the cards it has left.
// The planner and the forecast work on nothing else, so they serve the running game and a stage file alike.
#pragma once

#include <array>
#include <numbers>
#include <vector>

#include "action/stage/stage_file.h"

namespace bot {

using action::MarkerKind;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Radians = Pi / 180;

struct Cell {
  int X = 0;
  int Z = 0;

  Cell operator+(Cell other) const { return {X + other.X, Z + other.Z}; }
  bool operator==(const Cell&) const = default;
};

// A move, or a laser that fires straight ahead. The bot has no use for other special cards.
struct Card {
  Cell Move;
  int LaserRange = 0;

  bool IsLaser() const { return LaserRange > 0; }
  bool operator==(const Card&) const = default;
};

using Combo = std::vector<Card>;

// An enemy's laser or missile.
struct Shot {
  float X = 0;
  float Z = 0;
  float Heading = 0;  // Radians from +z towards +x.
  float Speed = 0;
  float SecondsLeft = 0;
  float TurnRate = 0;  // Radians a second towards the ship; 0 for a laser.
  bool Aimed = false;  // A tower's, which may reach any cell.
};

// An asteroid, item or enemy. Its marker's X and Z are a cell of the whole lane; a mover's is where it sets off from.
struct Thing : action::MarkerRecord {
  float MoveClock = 0;   // Seconds since a mover last set off.
  float NextShotIn = 0;  // Seconds until a gunship fires.

  bool IsItem() const;
  bool IsSolid() const;  // Fatal even to a moving ship.
  bool IsEnemy() const;  // Mines too.
  bool Moves() const;
  bool IsGunship() const;
  bool IsTower() const;

  // Where it will be across the lane in that many seconds.
  float XAfter(float seconds) const;
  // From the moment of any shot of its beat, past or to come.
  void SetNextShot(float secondsFromNow);
  // The shot that it fires, at the start of its flight.
  Shot ShotFrom(float x, float z, float heading) const;
};

struct Situation {
  Cell Ship;
  std::vector<Thing> Things;
  std::vector<Shot> Shots;
  std::vector<int> GateRows;  // Ascending.
  int LastRow = 0;            // The stage's end, or as far as can be seen.
  bool EndsAtLastRow = false;

  std::vector<Card> Hand;  // The cards not yet played, in no order.
  std::vector<Card> Deck;  // What a gate deals.
  int ComboSlots = 6;
};

// A whole stage at its first moment, without cards.
Situation SituationAtStart(const action::StageRecord& stage);

// What the bot is after: the worth of taking one thing of each kind, against the costs.
struct Priorities {
  std::array<float, static_cast<size_t>(MarkerKind::DeckReload)> Worth{};
  float ComboCost = 1;
  float CostPerSecond = 0.1f;

  float& operator[](MarkerKind kind) { return Worth[static_cast<size_t>(kind)]; }
  float operator[](MarkerKind kind) const { return Worth[static_cast<size_t>(kind)]; }
};

// The ease of the ship's and the movers' moves, for a fraction of the move's time.
float EaseInOut(float fraction);

}  // namespace bot
