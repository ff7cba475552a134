#include "backend/arcade/ranking.h"

#include <algorithm>

namespace backend {
namespace {

bool StandsAbove(const Standing& a, const Standing& b) {
  return a.Score != b.Score ? a.Score > b.Score : a.Turn < b.Turn;
}

}  // namespace

Ranking::Ranking(std::vector<Standing> standings) : _standings(std::move(standings)) {
  std::ranges::sort(_standings, StandsAbove);
}

std::int64_t Ranking::PositionOf(const Standing& standing) const {
  return std::ranges::lower_bound(_standings, standing, StandsAbove) - _standings.begin();
}

void Ranking::Improve(const Standing& before, const Standing& after) {
  const std::int64_t from = PositionOf(before);
  const std::int64_t to = PositionOf(after);
  if (from == Size()) _standings.emplace_back();
  const auto first = _standings.begin();
  std::move_backward(first + to, first + from, first + from + 1);
  first[to] = after;
}

}  // namespace backend
