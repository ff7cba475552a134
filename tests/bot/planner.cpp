/*
 * Plans card by card as far as the next gate and returns the first combo of the best plan.
 * RouteSearch proposes routes on the Board, WayFinder drops those that end where a fresh deck
 * cannot go on, and ForecastWorth flies the rest through moving enemies and fire. PlanCombo
 * repeats this with growing effort until a plan holds. Later combos of a plan serve only to judge
 * the first.
 */
#include "bot/planner.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "bot/board.h"
#include "bot/forecast.h"

namespace bot {
namespace {

// The planner tries these in turn until one gives a plan that can be flown.
struct Effort {
  // The most routes that Prune keeps for one place in each round.
  size_t RoutesPerCell;
  float Caution;
  // Caps the costly part, the simulated flights; routes dropped by WayFinder do not count.
  int PlansToForecast;
};
// A later, dearer effort runs only when the one before found no plan at all, not to improve on
// one.
constexpr Effort Efforts[] = {{5, 0.02f, 12}, {12, 1, 40}, {40, 20, 200}};

// For each row past the gate: whatever lies on those rows is left behind.
constexpr float OvershootCost = 1.5f;

// Remembers from which cells a fresh deck gets through.
class WayFinder {
 public:
  // Keeps a reference, so the situation must outlive the finder.
  explicit WayFinder(const Situation& situation) : _situation(situation) {}

  bool GoesOnFrom(Cell cell) {
    if (cell.Z >= _situation.LastRow) return true;
    const std::pair key(cell.X, cell.Z);
    if (const auto known = _known.find(key); known != _known.end()) return known->second;
    Situation there = _situation;
    there.Ship = cell;
    // The hand is always the full deck here, which is why an answer can be remembered by cell
    // alone.
    there.Hand = there.Deck;
    return _known[key] = GetsThrough(there);
  }

  bool GetsThrough(const Situation& situation) {
    const Priorities none;
    // Worth plays no part in this search, so the priorities stay at their defaults and the caution
    // at 0.
    const Board board(situation, none, 0);
    std::unordered_set<uint64_t> visited;
    return Search(board, board.Start(), visited);
  }

 private:
  bool Search(const Board& board, const Position& from, std::unordered_set<uint64_t>& visited) {
    for (size_t card = 0; card < board.Cards().size(); ++card) {
      Position next = from;
      // Only moves are tried; laser cards are passed over.
      if (board.Cards()[card].IsLaser() || !board.Play(next, card)) continue;
      const bool rests = board.CanRest(next);
      if (rests && next.Ship.Z >= board.TargetRow()) {
        // If the ship cannot go on from this cell, the combo stays open, so that its next cards
        // may still carry the ship to a better one.
        if (GoesOnFrom(next.Ship)) return true;
      } else if (rests) {
        // The combo ends wherever the ship can rest short of the gate, and the next starts
        // counting from 0.
        next.CardsInCombo = 0;
      }
      // Marked before going deeper, so a position reached again by another order of cards is not
      // searched twice.
      if (visited.insert(next.Key()).second && Search(board, next, visited)) return true;
    }
    return false;
  }

  const Situation& _situation;
  std::map<std::pair<int, int>, bool> _known;
};

// A beam search, one card deeper each round, that keeps the best few routes to every cell.
class RouteSearch {
 public:
  RouteSearch(const Board& board, const Priorities& priorities, size_t routesPerCell)
      : _board(board), _priorities(priorities), _routesPerCell(routesPerCell) {
    // The whole search runs in the constructor. Every round adds one card to each route, and it
    // ends when no route can be extended.
    for (std::vector<Route> beam{{board.Start(), {}}}; !beam.empty();) beam = Prune(Extend(beam));
    std::ranges::stable_sort(_finished, std::greater(), WorthOf);
  }

  struct Route {
    Position At;
    std::string Steps;  // Indices of cards, and ComboEnd.
  };

  // Best first.
  const std::vector<Route>& Finished() const { return _finished; }

  std::vector<Combo> CombosOf(const Route& route) const {
    std::vector<Combo> combos(1);
    for (const char step : route.Steps) {
      // Each mark opens a new combo. Steps of 2, 0, end, 4, end give two combos and an empty
      // third, which is dropped below. Finished routes always end with the mark.
      if (step == ComboEnd) {
        combos.emplace_back();
      } else {
        combos.back().push_back(_board.Cards()[step]);
      }
    }
    combos.pop_back();
    return combos;
  }

 private:
  // Shares a char with the card indices, so a hand must stay below 127 cards.
  static constexpr char ComboEnd = 127;
  static float WorthOf(const Route& route) { return route.At.Worth; }

  std::vector<Route> Extend(const std::vector<Route>& beam) {
    std::vector<Route> longer;
    for (const Route& route : beam) {
      for (size_t card = 0; card < _board.Cards().size(); ++card) {
        Position at = route.At;
        if (!_board.Play(at, card)) continue;
        // Charged with a combo's first card, so open and closed routes compare fairly in Prune.
        if (at.CardsInCombo == 1) at.Worth -= _priorities.ComboCost;
        Route next{at, route.Steps + char(card)};
        const bool rests = _board.CanRest(at);
        const int overshoot = at.Ship.Z - _board.TargetRow();
        // One play can yield two routes: this one keeps the combo open, the one below closes it.
        // Once the ship rests at an open target there is no reason to fly further.
        if (overshoot < 0 || !rests || !_board.TargetIsOpen()) longer.push_back(next);
        if (!rests) continue;

        next.Steps += ComboEnd;
        next.At.CardsInCombo = 0;
        // Resting on the gate's row is free; two rows beyond it cost 3.
        next.At.Worth -= std::max(overshoot, 0) * OvershootCost;
        (overshoot < 0 ? longer : _finished).push_back(std::move(next));
      }
    }
    return longer;
  }

  std::vector<Route> Prune(std::vector<Route> routes) const {
    // Routes with more of their combo left are kept apart, or the greedy ones would crowd them out.
    std::vector<const Route*> order;
    for (const Route& route : routes) order.push_back(&route);
    std::ranges::stable_sort(order, std::greater(), [](const Route* route) { return route->At.Worth; });
    std::unordered_map<int, std::vector<uint64_t>> keptByPlace;
    std::vector<Route> kept;
    for (const Route* route : order) {
      const Position& at = route->At;
      // Row, column and a flag for more than three cards in one number: row 5, column -1 and four
      // cards give (80 - 1) * 2 + 1 = 159. Places stay distinct as long as the lane is narrower
      // than 16 cells.
      std::vector<uint64_t>& keys = keptByPlace[(at.Ship.Z * 16 + at.Ship.X) * 2 + (at.CardsInCombo > 3)];
      // Routes come best first, so of several with the same key the one already kept is at least
      // as good.
      if (keys.size() == _routesPerCell || std::ranges::count(keys, at.Key()) > 0) continue;
      keys.push_back(at.Key());
      kept.push_back(*route);
    }
    return kept;
  }

  const Board& _board;
  const Priorities& _priorities;
  size_t _routesPerCell;
  std::vector<Route> _finished;
};

// What the combos really take when each is flown at its best moment; nothing when one cannot be flown.
std::optional<float> ForecastWorth(Situation situation, const std::vector<Combo>& combos,
                                   const Priorities& priorities) {
  float worth = 0;
  for (const Combo& combo : combos) {
    std::optional<Launch> launch = FindLaunch(situation, combo, priorities);
    if (!launch) return std::nullopt;
    worth += launch->Worth - priorities.ComboCost;
    // The next combo starts among the things, shots and clocks that this one leaves behind.
    situation = std::move(launch->After);
  }
  return worth;
}

std::optional<Combo> Plan(const Situation& situation, const Priorities& priorities, const Effort& effort) {
  const Board board(situation, priorities, effort.Caution);
  const RouteSearch search(board, priorities, effort.RoutesPerCell);
  WayFinder onward(situation);
  std::optional<Combo> best;
  float bestWorth = 0;
  int forecasts = 0;
  for (const RouteSearch::Route& route : search.Finished()) {
    // Routes come in falling order of the board's worth, so once one promises no more than the
    // best forecast, the rest cannot either. With a best of 12, a route of 11.5 ends the loop.
    if (forecasts == effort.PlansToForecast || (best && route.At.Worth <= bestWorth)) break;
    if (!onward.GoesOnFrom(route.At.Ship)) continue;
    ++forecasts;
    const std::vector<Combo> combos = search.CombosOf(route);
    std::optional<float> worth = ForecastWorth(situation, combos, priorities);
    if (!worth) continue;
    *worth -= (route.At.Ship.Z - board.TargetRow()) * OvershootCost;
    if (best && *worth <= bestWorth) continue;
    best = combos.front();
    bestWorth = *worth;
  }
  return best;
}

}  // namespace

std::optional<Combo> PlanCombo(const Situation& situation, const Priorities& priorities) {
  for (const Effort& effort : Efforts) {
    if (std::optional<Combo> combo = Plan(situation, priorities, effort)) return combo;
  }
  return std::nullopt;
}

bool CanGetThrough(const Situation& situation) { return WayFinder(situation).GetsThrough(situation); }

void SpendCards(Situation& situation, const Combo& combo, int rowBefore) {
  // Erases one copy for each card played, so duplicates stay in hand. Every card of the combo must
  // be in the hand.
  for (const Card& card : combo) situation.Hand.erase(std::ranges::find(situation.Hand, card));
  // Expects Ship to have moved already. From row 18 to a gate on 20 deals anew; setting off from
  // row 20 later does not count that gate again. The new deck replaces leftover cards.
  const auto passed = [&](int gate) { return gate > rowBefore && gate <= situation.Ship.Z; };
  if (std::ranges::any_of(situation.GateRows, passed)) situation.Hand = situation.Deck;
}

}  // namespace bot
