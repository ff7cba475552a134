/*
 * Maps the rows from the last gate to just past the next one onto a grid of squares, then tries
 * cards on a Position over that grid. The constructor places the things first and the threats
 * second, because lines of fire look up cover among things already placed. After that the board
 * does not change: Play hands the position to Fly or Shoot, which alter it in place. A false
 * result can leave it half altered, so a caller that wants the old position must keep a copy. The
 * board points into the situation's Things and refers to the priorities, so both must outlive it.
 */
#include "bot/board.h"

#include <algorithm>
#include <cmath>

#include "action/stage/stage_geometry.h"

namespace bot {
namespace {

constexpr int MostOvershoot = 3;
constexpr int CountBits = 4;
constexpr uint64_t MostCopies = 15;
// Thirteen counts of 4 bits fill 52 bits of Hand, which leaves exactly the 12 bits that Key()
// shifts in below them.
constexpr size_t MostKinds = 13;
// Makes the shorter of two otherwise equal routes worth slightly more.
constexpr float CardCost = 0.05f;
// A mover is only met with the right timing, which may not suit the rest of the combo.
constexpr float MoverChance = 0.8f;

int Sign(int value) { return (value > 0) - (value < 0); }
int Copies(uint64_t hand, size_t card) { return (hand >> (card * CountBits)) & MostCopies; }
uint64_t OneCopy(size_t card) { return uint64_t{1} << (card * CountBits); }

}  // namespace

// Packs column, row and combo size into 4 bits each under the hand: hand 0x21, column offset 2,
// row 35 and one card played give 0x21231. Taken and Worth are left out.
uint64_t Position::Key() const {
  return ((Hand * 16 + (Ship.X + action::LaneHalfWidth)) * 16 + Ship.Z % 16) * 16 + CardsInCombo;
}

Board::Board(const Situation& situation, const Priorities& priorities, float caution)
    : _priorities(priorities), _caution(caution), _comboSlots(situation.ComboSlots), _targetRow(situation.LastRow) {
  // Rows must ascend, since the last gate at or behind the ship wins. With the ship at 12, gates
  // at 10, 20 and 30 and a last row of 40, the board runs from 10 to 23 with its target at 20.
  for (const int gate : situation.GateRows) {
    if (gate <= situation.Ship.Z) _firstRow = gate;
    if (gate > situation.Ship.Z) _targetRow = std::min(_targetRow, gate);
  }
  _targetIsOpen = _targetRow == situation.LastRow;
  _lastRow = std::min(_targetRow + MostOvershoot, situation.LastRow);

  std::vector<Card> hand = situation.Hand;
  // Equal cards must end up side by side to be counted as one kind, and ForwardCells needs the
  // forward moves in front.
  std::ranges::sort(hand, {}, [](const Card& card) { return std::tuple(-card.Move.Z, card.Move.X, card.LaserRange); });
  for (const Card& card : hand) {
    if (_cards.empty() || _cards.back() != card) {
      if (_cards.size() == MostKinds) break;
      _cards.push_back(card);
    }
    if (Copies(_start.Hand, _cards.size() - 1) < int{MostCopies}) _start.Hand += OneCopy(_cards.size() - 1);
  }
  _start.Ship = situation.Ship;

  _squares.resize((_lastRow - _firstRow + 1) * action::LaneColumns);
  for (const Thing& thing : situation.Things) Place(thing);
  for (const Thing& thing : situation.Things) PlaceThreat(thing);
}

// Judges the reach last, from the hand without this card. At row 12 with a target at 20, two cards
// of 3 cells left reach only 18, so the route is given up.
bool Board::Play(Position& position, size_t card) const {
  if (Copies(position.Hand, card) == 0 || position.CardsInCombo == _comboSlots) return false;
  const Card& played = _cards[card];
  if (!(played.IsLaser() ? Shoot(position, played.LaserRange) : Fly(position, played.Move))) return false;
  position.Hand -= OneCopy(card);
  position.Worth -= CardCost;
  ++position.CardsInCombo;
  return position.Ship.Z + ForwardCells(position.Hand) >= _targetRow;
}

bool Board::CanRest(const Position& position) const {
  if (_targetIsOpen && position.Ship.Z >= _targetRow) return true;
  const Square& square = *At(position.Ship);
  return !square.UnderFire && std::ranges::none_of(square.Things, [&](int index) { return _things[index]->Moves(); });
}

const Board::Square* Board::At(Cell cell) const {
  if (std::abs(cell.X) > action::LaneHalfWidth || cell.Z < _firstRow || cell.Z > _lastRow) return nullptr;
  return &_squares[(cell.Z - _firstRow) * action::LaneColumns + cell.X + action::LaneHalfWidth];
}

void Board::MarkUnderFire(Cell cell) {
  if (const Square* square = At(cell)) _squares[square - _squares.data()].UnderFire = true;
}

// Stores the index the thing is about to get, so the push onto _things comes last. A mover at
// column 1 with a travel of -2 is listed at 1, 0 and -1.
void Board::Place(const Thing& thing) {
  if (!At({thing.X, thing.Z}) || _things.size() == Position::MostThings) return;
  const int travel = thing.Moves() ? thing.Travel : 0;
  for (int step = 0; step <= std::abs(travel); ++step) {
    _squares[At({thing.X + step * Sign(travel), thing.Z}) - _squares.data()].Things.push_back(_things.size());
  }
  _things.push_back(&thing);
}

void Board::PlaceThreat(const Thing& thing) {
  if (thing.IsTower()) {
    const int radius = thing.AimingRangeRadius;
    for (int x = -radius; x <= radius; ++x) {
      for (int z = -radius; z <= radius; ++z) {
        // Radius 2 covers the offset (1, 1), as 2 <= 4, but not (2, 1), as 5 > 4. Cells off the
        // board are ignored by MarkUnderFire.
        if (x * x + z * z <= radius * radius) MarkUnderFire({thing.X + x, thing.Z + z});
      }
    }
  }
  if (!thing.IsGunship()) return;

  const float angle = thing.EulerY * Radians;
  const int travel = thing.Moves() ? thing.Travel : 0;
  const auto isAsteroid = [&](int index) { return _things[index]->Kind == MarkerKind::Asteroid; };
  for (int step = 0; step <= std::abs(travel); ++step) {
    for (float flown = 0; flown <= thing.LaserRange; flown += 0.25f) {
      const float x = thing.X + step * Sign(travel) - std::sin(angle) * flown;
      const float z = thing.Z - std::cos(angle) * flown;
      const Cell cell{int(std::lround(x)), int(std::lround(z))};
      // A mover fires from between the columns too, and so past any cover.
      if (travel == 0 && At(cell) && std::ranges::any_of(At(cell)->Things, isAsteroid)) break;
      // A slanting shot grazes the cells on both sides of its line.
      for (const float cornerX : {-0.2f, 0.2f}) {
        for (const float cornerZ : {-0.2f, 0.2f}) {
          // At x = 0.4 the corners lie at 0.2 and 0.6, so columns 0 and 1 are both marked.
          MarkUnderFire({int(std::lround(x + cornerX)), int(std::lround(z + cornerZ))});
        }
      }
    }
  }
}

// Walks cell by cell, repeating the signs of the move for its longer side, so a move has to be
// straight or an even diagonal to end where it points.
bool Board::Fly(Position& position, Cell move) const {
  // Backing onto the last gate would deal the cards anew behind the planner's back.
  if (move.Z < 0 && (position.Ship.Z >= _targetRow || (_firstRow > 0 && position.Ship.Z + move.Z <= _firstRow))) {
    return false;
  }
  if (std::abs(position.Ship.X + move.X) > action::LaneHalfWidth) return false;

  const Cell step{Sign(move.X), Sign(move.Z)};
  for (int steps = std::max(std::abs(move.X), std::abs(move.Z)); steps > 0; --steps) {
    position.Ship = position.Ship + step;
    // Must come before the lookup: an open target is also the board's last row, and the rest of
    // the move would run off it.
    if (_targetIsOpen && position.Ship.Z >= _targetRow) return true;
    const Square* square = At(position.Ship);
    if (!square) return false;
    if (square->UnderFire) position.Worth -= _caution;
    for (const int index : square->Things) {
      // Tested before IsSolid, so an enemy shot earlier in the route no longer blocks the way.
      if (position.Taken[index]) continue;
      const Thing& thing = *_things[index];
      if (thing.IsSolid()) return false;
      position.Taken[index] = true;
      position.Worth += _priorities[thing.Kind] * (thing.Moves() ? MoverChance : 1);
    }
  }
  return true;
}

// Succeeds only if the first thing not yet taken in the column ahead is an enemy that stays put.
// Marking it as taken opens its cell to later cards.
bool Board::Shoot(Position& position, int range) const {
  for (int ahead = 1; ahead <= range; ++ahead) {
    const Square* square = At(position.Ship + Cell{0, ahead});
    if (!square || square->UnderFire) return false;  // Another shot might meet this one.
    for (const int index : square->Things) {
      const Thing& thing = *_things[index];
      if (thing.Moves()) return false;
      if (position.Taken[index]) continue;
      position.Taken[index] = true;
      position.Worth += _priorities[thing.Kind];
      return thing.IsEnemy();
    }
  }
  return false;
}

// An upper bound that ignores obstacles and combo slots: two cards of 3 and one of 1 give 7.
int Board::ForwardCells(uint64_t hand) const {
  int cells = 0;
  for (size_t card = 0; card < _cards.size() && _cards[card].Move.Z > 0; ++card) {
    cells += Copies(hand, card) * _cards[card].Move.Z;
  }
  return cells;
}

}  // namespace bot
