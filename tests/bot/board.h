// The lane without its timing: which cells are fatal, which are worth a visit and where the ship may rest.
// Also the rules by which a route may go over it, shared by the planner's two searches.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "bot/situation.h"

namespace bot {

// A point on a route.
struct Position {
  static constexpr size_t MostThings = 128;

  Cell Ship;
  uint64_t Hand = 0;  // Four bits of count for each of the board's Cards().
  int CardsInCombo = 0;
  std::bitset<MostThings> Taken;
  float Worth = 0;

  // Equal for positions that have the same moves left.
  uint64_t Key() const;
};

// Covers the stretch from the ship to the next gate, and the few rows by which a combo may overshoot it.
class Board {
 public:
  // `caution` is the cost of each cell flown under fire.
  Board(const Situation& situation, const Priorities& priorities, float caution);

  // The kinds of card in the hand, those that go farthest first.
  const std::vector<Card>& Cards() const { return _cards; }
  const Position& Start() const { return _start; }
  int TargetRow() const { return _targetRow; }
  // The target is the stage's end or the edge of sight rather than a gate: routes stop there.
  bool TargetIsOpen() const { return _targetIsOpen; }

  // Adds a card to the combo. False when there is none, no room for it, or it leads to a crash or a dead end.
  bool Play(Position& position, size_t card) const;
  // Whether the combo may end here: nothing flies or fires through the cell, and no tower watches it.
  bool CanRest(const Position& position) const;

 private:
  struct Square {
    std::vector<uint8_t> Things;  // A mover is on every square of its beat.
    bool UnderFire = false;
  };

  const Square* At(Cell cell) const;
  void MarkUnderFire(Cell cell);
  void Place(const Thing& thing);
  void PlaceThreat(const Thing& thing);
  bool Fly(Position& position, Cell move) const;
  bool Shoot(Position& position, int range) const;
  int ForwardCells(uint64_t hand) const;

  const Priorities& _priorities;
  float _caution;
  int _comboSlots;
  int _firstRow = 0;
  int _targetRow = 0;
  int _lastRow = 0;
  bool _targetIsOpen = false;
  std::vector<Card> _cards;
  Position _start;
  std::vector<const Thing*> _things;
  std::vector<Square> _squares;
};

}  // namespace bot
