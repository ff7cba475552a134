/*
 * Keeps standings in one sorted order cut into consecutive blocks. A lookup first finds the block,
 * then searches inside it, both by halving. Positions come from _firsts, which is derived from the
 * block sizes, so Count must run after every change to the blocks.
 */
#include "backend/arcade/ranking.h"

#include <algorithm>

namespace backend {
namespace {

// A block is split when it grows to twice this.
constexpr std::size_t BlockSize = 512;

// Turns differ between uploads, so no two scored standings tie and a search can land on exactly
// one.
bool StandsAbove(const Standing& a, const Standing& b) {
  return a.Score != b.Score ? a.Score > b.Score : a.Turn < b.Turn;
}

}  // namespace

Ranking::Ranking(std::vector<Standing> standings) {
  std::ranges::sort(standings, StandsAbove);
  for (std::size_t first = 0; first < standings.size(); first += BlockSize) {
    const auto begin = standings.begin() + static_cast<std::ptrdiff_t>(first);
    _blocks.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(std::min(BlockSize, standings.size() - first)));
  }
  Count();
}

const Standing& Ranking::At(std::int64_t position) const {
  // The last block that starts at or before the position. With firsts 0, 512 and 1024, position
  // 600 is in block 1 at offset 88.
  const auto block = std::ranges::upper_bound(_firsts, position) - _firsts.begin() - 1;
  return _blocks[static_cast<std::size_t>(block)][static_cast<std::size_t>(position - _firsts[block])];
}

// A standing that is not on the board gets the place it would take.
std::int64_t Ranking::PositionOf(const Standing& standing) const {
  if (_blocks.empty()) return 0;
  const std::size_t block = BlockFor(standing);
  const auto& standings = _blocks[block];
  return _firsts[block] + (std::ranges::lower_bound(standings, standing, StandsAbove) - standings.begin());
}

void Ranking::Improve(const Standing& before, const Standing& after) {
  if (before.Score > 0 && !_blocks.empty()) {
    auto& standings = _blocks[BlockFor(before)];
    const auto found = std::ranges::lower_bound(standings, before, StandsAbove);
    // The search gives a neighbour if the old standing is not here, so player and turn must match
    // before anything is erased.
    if (found != standings.end() && found->Player == before.Player && found->Turn == before.Turn) {
      standings.erase(found);
      // An empty block has no last standing to compare, so it may not stay among the others.
      if (standings.empty()) std::erase_if(_blocks, [](const auto& block) { return block.empty(); });
    }
  }
  if (_blocks.empty()) _blocks.emplace_back();
  // Found afresh, since the erasure above may have shifted the blocks.
  const std::size_t block = BlockFor(after);
  auto& standings = _blocks[block];
  standings.insert(std::ranges::lower_bound(standings, after, StandsAbove), after);
  if (standings.size() >= 2 * BlockSize) {
    // At 1024 standings the block becomes two of 512. The second half is copied out before it is
    // inserted, because the insertion may invalidate `standings`.
    std::vector<Standing> second(standings.begin() + BlockSize, standings.end());
    standings.resize(BlockSize);
    _blocks.insert(_blocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(second));
  }
  Count();
}

std::size_t Ranking::BlockFor(const Standing& standing) const {
  const auto found = std::ranges::partition_point(_blocks, [&](const std::vector<Standing>& block) {
    return !block.empty() && StandsAbove(block.back(), standing);
  });
  // A standing below all others goes to the last block, not past it. There must be at least one
  // block, or the subtraction would wrap.
  return std::min<std::size_t>(found - _blocks.begin(), _blocks.size() - 1);
}

void Ranking::Count() {
  _firsts.clear();
  _size = 0;
  for (const auto& block : _blocks) {
    _firsts.push_back(_size);
    _size += std::ssize(block);
  }
}

}  // namespace backend
