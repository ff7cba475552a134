// One board's scores in order, in memory. SQL can find a place only by counting every row above it;
// here it is a binary search. The standings lie in blocks of a few hundred, so that a better score, or a
// first one, moves a few kilobytes within its blocks rather than every row that it passes.
#pragma once

#include <cstdint>
#include <vector>

namespace backend {

struct Standing {
  std::int64_t Score = 0;
  std::int64_t Turn = 0;  // numbers the uploads, so the earlier of two equal scores stands first
  std::int64_t Player = 0;
};

class Ranking {
 public:
  explicit Ranking(std::vector<Standing> standings);

  std::int64_t Size() const { return _size; }
  // 0 <= position < Size().
  const Standing& At(std::int64_t position) const;
  // Counts from 0. A standing without a score comes after all others.
  std::int64_t PositionOf(const Standing& standing) const;
  // `before` is the player's standing so far, which is on the board unless its score is 0.
  void Improve(const Standing& before, const Standing& after);

 private:
  // The first block whose last standing does not stand above `standing`, or the last block.
  std::size_t BlockFor(const Standing& standing) const;
  void Count();

  std::vector<std::vector<Standing>> _blocks;
  std::vector<std::int64_t> _firsts;  // the position of each block's first standing
  std::int64_t _size = 0;
};

}  // namespace backend
