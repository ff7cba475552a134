// One board's scores in order, in memory. SQL can find a place only by counting every row above it;
// here it is a binary search, and a better score shifts just the rows that it passes.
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

  std::int64_t Size() const { return std::ssize(_standings); }
  const Standing& At(std::int64_t position) const { return _standings[static_cast<std::size_t>(position)]; }
  // Counts from 0. A standing without a score comes after all others.
  std::int64_t PositionOf(const Standing& standing) const;
  // `before` is the player's standing so far, which is on the board unless its score is 0.
  void Improve(const Standing& before, const Standing& after);

 private:
  std::vector<Standing> _standings;
};

}  // namespace backend
