/*
 * Searches for the moment to play a combo by simulating it at a series of delays. FindLaunch
 * narrows the lane to the rows that matter, then steps one waiting Future forward and copies it at
 * every delay, and the copy flies the combo. Inside a Future, Step moves the clock, the ship's
 * laser, the things and the enemy shots, in that order, and gathers worth or marks the ship lost.
 * A delay is accepted on the result of three neighbouring flights, and the middle one supplies the
 * situation from which the next combo can be forecast.
 */
#include "bot/forecast.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "action/stage/stage_geometry.h"

namespace bot {
namespace {

// The game's pace, as a player comes to know it.
constexpr float MoveSeconds = 0.3f;
constexpr float LaserCardSeconds = 0.25f;
constexpr float LaserSpeed = 7.3f;
constexpr float TowerMuzzleZ = 0.5f;

// DelayStep is 3 ticks and a move is 15. Rest rounds to whole ticks, so a DelayStep that is no
// multiple of Tick would let the simulated wait drift from the delay that FindLaunch reports.
constexpr float Tick = 0.02f;
constexpr float DelayStep = 0.06f;  // Also how early or late a launch may be.
constexpr float LongestWait = 10;

// Distances between centres, along each axis.
constexpr float TouchReach = (action::ShipFootprint + action::MarkerFootprint) / 2;
// Smaller than a real touch, so a thing that is merely grazed does not count as taken.
constexpr float SureTouchReach = TouchReach - 0.08f;
constexpr float LaserReach = (action::PlayerShotFootprint + action::MarkerFootprint) / 2;
constexpr float StraightShotReach = (action::ShipFootprint + action::EnemyShotFootprint) / 2 + 0.12f;
constexpr float AimedShotReach = StraightShotReach + 0.25f;
constexpr float CoverReach = 0.16f;

struct Point {
  float X = 0;
  float Z = 0;
};

bool Near(Point a, Point b, float reach) { return std::abs(a.X - b.X) < reach && std::abs(a.Z - b.Z) < reach; }
// The x difference comes first, so 0 points along +z and Pi / 2 along +x, as in Shot::Heading.
float HeadingTo(Point from, Point to) { return std::atan2(to.X - from.X, to.Z - from.Z); }
float Duration(const Card& card) { return card.IsLaser() ? LaserCardSeconds : MoveSeconds; }

// One imagined future, stepped tick by tick.
class Future {
 public:
  // Actors point into situation.Things, so the situation must outlive this Future and its copies,
  // and its Things must not change meanwhile. Shots are kept whatever their row.
  Future(const Situation& situation, const Priorities& priorities, int firstRow, int lastRow)
      : _start(&situation), _priorities(&priorities), _cell(situation.Ship), _ship{float(_cell.X), float(_cell.Z)} {
    _shots = situation.Shots;
    for (const Thing& thing : situation.Things) {
      if (thing.Z >= firstRow && thing.Z <= lastRow) _actors.push_back({&thing, thing.NextShotIn});
    }
  }

  bool Lost() const { return _lost; }
  float Worth() const { return _worth; }

  void Rest(float seconds) {
    for (int ticks = std::lround(seconds / Tick); ticks > 0; --ticks) Step(false);
  }

  // A laser starts from where the ship is when its card begins. Moves are eased from _cell, which
  // advances once the card is done. The last loop runs on until the ship's laser is spent and no
  // aimed shot is left in the air, since such a shot could still reach the resting ship.
  void Fly(const Combo& combo) {
    for (const Card& card : combo) {
      if (card.IsLaser()) _laser = Laser{_ship, _ship.Z + card.LaserRange};
      const int ticks = std::lround(Duration(card) / Tick);
      for (int tick = 1; tick <= ticks && !_lost; ++tick) {
        const float done = EaseInOut(float(tick) / ticks);
        _ship = {_cell.X + card.Move.X * done, _cell.Z + card.Move.Z * done};
        Step(true);
      }
      _cell = _cell + card.Move;
    }
    while (!_lost && !Finished() && (_laser || std::ranges::any_of(_shots, &Shot::Aimed))) Step(false);
  }

  // Things outside the chosen rows have no actor and are carried over. Survivors get their clocks
  // moved on by _now, so the next combo meets them in the right phase. Hand and deck stay as they
  // were.
  Situation Outcome() const {
    Situation after = *_start;
    after.Ship = _cell;
    after.Shots = _shots;
    after.Things.clear();
    for (const Thing& thing : _start->Things) {
      const auto actor = std::ranges::find(_actors, &thing, &Actor::Is);
      if (actor != _actors.end() && actor->Gone) continue;
      Thing& later = after.Things.emplace_back(thing);
      later.MoveClock += _now;
      later.SetNextShot(later.NextShotIn - _now);
    }
    return after;
  }

 private:
  struct Actor {
    const Thing* Is = nullptr;
    // On this Future's clock, not counted from the present moment. For a tower it means nothing
    // until Awake is set.
    float FiresAt = 0;
    bool Awake = false;
    bool Gone = false;
  };
  struct Laser {
    Point At;
    float LastZ = 0;
  };

  // Half a row before the end of the stage the run counts as over: Step then does nothing, so
  // nothing can hit the ship any more.
  bool Finished() const { return _start->EndsAtLastRow && _ship.Z > _start->LastRow - 0.5f; }
  Point PlaceOf(const Thing& thing) const { return {thing.XAfter(_now), float(thing.Z)}; }

  void Step(bool shipMoves) {
    if (Finished()) return;
    _now += Tick;
    if (_laser && (_laser->At.Z += LaserSpeed * Tick) > _laser->LastZ) _laser.reset();
    // Actors go before shots: a shot fired in this tick is appended to _shots here and already
    // flies its first tick below.
    for (Actor& actor : _actors) {
      if (!actor.Gone) Act(actor, shipMoves);
    }
    for (Shot& shot : _shots) Advance(shot);
    std::erase_if(_shots, [](const Shot& shot) { return shot.SecondsLeft <= 0; });
  }

  void Act(Actor& actor, bool shipMoves) {
    const Thing& thing = *actor.Is;
    // Guns come before the distance check, because their shots can reach the ship from rows away.
    if (thing.IsGunship()) FireWhenDue(actor);
    if (thing.IsTower()) Watch(actor);
    // Without a laser in flight, only things close to the ship's row can matter.
    if (!_laser && std::abs(thing.Z - _ship.Z) > TouchReach) return;

    const Point at = PlaceOf(thing);
    if (_laser && Near(at, _laser->At, LaserReach)) {
      // Whatever the laser meets stops it, asteroids and items included, but it takes only
      // enemies.
      _laser.reset();
      if (thing.IsEnemy()) Take(actor);
    } else if (Near(at, _ship, SureTouchReach)) {
      // A moving ship destroys an enemy that it touches, while a resting one is lost to it.
      // Asteroids and mines are fatal either way.
      _lost |= thing.IsSolid() || (thing.IsEnemy() && !shipMoves);
      Take(actor);
    }
  }

  void Take(Actor& actor) {
    actor.Gone = true;
    _worth += (*_priorities)[actor.Is->Kind];
  }

  void Watch(Actor& tower) {
    const Thing& thing = *tower.Is;
    const bool wasAwake = tower.Awake;
    // The small margin keeps a cell that lies exactly on the radius inside it despite rounding.
    tower.Awake = std::hypot(thing.X - _ship.X, thing.Z - _ship.Z) <= thing.AimingRangeRadius + 0.01f;
    // Leaving the range and coming back starts the countdown afresh.
    if (tower.Awake && !wasAwake) tower.FiresAt = _now + thing.TimeToStart;
    if (tower.Awake) FireWhenDue(tower);
  }

  void FireWhenDue(Actor& actor) {
    if (_now < actor.FiresAt) return;
    const Thing& thing = *actor.Is;
    // Adding to the due time, rather than to _now, keeps the beat from drifting by a part of a
    // tick with every shot.
    actor.FiresAt += thing.IntervalBetweenShots;

    const Point at = PlaceOf(thing);
    const Point muzzle{at.X, at.Z + (thing.IsTower() ? TowerMuzzleZ : 0)};
    // A gunship at EulerY 0 gets heading Pi, straight down the lane towards -z.
    const float aim = HeadingTo(thing.Kind == MarkerKind::MissileTower ? at : muzzle, _ship);
    _shots.push_back(thing.ShotFrom(muzzle.X, muzzle.Z, thing.IsTower() ? aim : Pi + thing.EulerY * Radians));
  }

  void Advance(Shot& shot) {
    if (shot.TurnRate > 0) {
      // The remainder picks the shorter way round: from heading 3 to heading -3 the difference of
      // -6 becomes about +0.28.
      const float off = std::remainder(HeadingTo({shot.X, shot.Z}, _ship) - shot.Heading, 2 * Pi);
      shot.Heading += std::clamp(off, -shot.TurnRate * Tick, shot.TurnRate * Tick);
    }
    shot.X += std::sin(shot.Heading) * shot.Speed * Tick;
    shot.Z += std::cos(shot.Heading) * shot.Speed * Tick;
    shot.SecondsLeft -= Tick;

    const Point at{shot.X, shot.Z};
    // Checked before cover, so a shot that reaches the ship and an asteroid in the same tick
    // counts as a hit.
    _lost |= Near(at, _ship, shot.Aimed ? AimedShotReach : StraightShotReach);
    // An enemy shot uses up the ship's laser and flies on itself.
    if (_laser && Near(at, _laser->At, StraightShotReach)) _laser.reset();
    const auto covers = [&](const Actor& actor) {
      return actor.Is->Kind == MarkerKind::Asteroid && Near(at, PlaceOf(*actor.Is), CoverReach);
    };
    if (std::abs(shot.X) > action::SideBoundaryX || (!shot.Aimed && std::ranges::any_of(_actors, covers))) {
      shot.SecondsLeft = 0;
    }
  }

  const Situation* _start;
  const Priorities* _priorities;
  Cell _cell;
  Point _ship;
  std::vector<Actor> _actors;
  std::vector<Shot> _shots;
  std::optional<Laser> _laser;
  float _now = 0;
  float _worth = 0;
  bool _lost = false;
};

// The longest rhythm among the enemies on those rows: waiting any longer shows nothing new.
float LongestCycle(const Situation& situation, int firstRow, int lastRow) {
  float cycle = 0;
  for (const Shot& shot : situation.Shots) cycle = std::max(cycle, shot.SecondsLeft);
  for (const Thing& thing : situation.Things) {
    if (thing.Z < firstRow || thing.Z > lastRow) continue;
    // Two legs bring a mover back to where it set off.
    if (thing.Moves()) cycle = std::max(cycle, 2.0f * thing.LegSeconds);
    if (thing.IsGunship()) cycle = std::max(cycle, 2 * thing.IntervalBetweenShots);
  }
  return std::min(cycle, LongestWait);
}

}  // namespace

std::optional<Launch> FindLaunch(const Situation& situation, const Combo& combo, const Priorities& priorities) {
  // Fire stays between two gates, so only the stretches that the combo touches matter.
  int row = situation.Ship.Z;
  // Moves may lead back, so this is the highest row on the way, not the last: from row 5, moves of
  // +2 and -1 give 7.
  int farthest = row;
  for (const Card& card : combo) farthest = std::max(farthest, row += card.Move.Z);
  int firstRow = 0;
  int lastRow = situation.LastRow;
  // Leaves the rows from the last gate at or behind the ship to the first at or beyond the
  // farthest row. With gates at 10, 20 and 30, a ship on 12 and a farthest row of 21, these are 10
  // to 30.
  for (const int gate : situation.GateRows) {
    if (gate <= situation.Ship.Z) firstRow = gate;
    if (gate >= farthest) lastRow = std::min(lastRow, gate);
  }

  // Each delay is judged by the worst of itself and its two neighbours.
  const int delays = 3 + static_cast<int>(LongestCycle(situation, firstRow, lastRow) / DelayStep);
  Future waiting(situation, priorities, firstRow, lastRow);
  std::vector<Future> flights;
  std::optional<Launch> best;
  // The wait is simulated once and carried on from pass to pass. When the resting ship is lost,
  // later delays are out of reach and the search ends.
  for (int delay = 0; delay < delays && !waiting.Lost(); ++delay, waiting.Rest(DelayStep)) {
    flights.push_back(waiting);
    flights.back().Fly(combo);
    if (delay < 2) continue;

    const auto three = std::span(flights).last(3);
    if (std::ranges::any_of(three, &Future::Lost)) continue;
    // The middle of the three flights, which began one step before the newest.
    const float seconds = (delay - 1) * DelayStep;
    const float worth =
        std::ranges::min_element(three, {}, &Future::Worth)->Worth() - seconds * priorities.CostPerSecond;
    // Strictly better, so the earlier launch wins a tie.
    if (!best || worth > best->Worth) best = Launch{seconds, worth, three[1].Outcome()};
  }
  return best;
}

}  // namespace bot
