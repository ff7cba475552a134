// A board's order in memory, held against the plainest model of it: one sorted list.
#include "backend/arcade/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace backend {
namespace {

bool StandsAbove(const Standing& a, const Standing& b) {
  return a.Score != b.Score ? a.Score > b.Score : a.Turn < b.Turn;
}

// Players that first score, then better their scores, in random order, on boards from empty to several blocks.
TEST(RankingTest, KeepsTheOrderOfASortedListThroughEveryImprovement) {
  for (const int players : {1, 7, 600, 3000}) {
    SCOPED_TRACE(players);
    std::minstd_rand random(players);
    std::vector<Standing> start;
    for (int player = 0; player < players / 2; ++player)
      start.push_back({1 + static_cast<std::int64_t>(random() % 500), player, player});
    std::map<std::int64_t, Standing> best;
    for (const Standing& standing : start) best[standing.Player] = standing;
    Ranking ranking(start);

    std::int64_t turn = players;
    for (int upload = 0; upload < 4 * players; ++upload) {
      const std::int64_t player = static_cast<std::int64_t>(random()) % players;
      const Standing before = best.contains(player) ? best[player] : Standing{0, 0, player};
      const Standing after{before.Score + 1 + static_cast<std::int64_t>(random() % 50), ++turn, player};
      ranking.Improve(before, after);
      best[player] = after;
    }

    std::vector<Standing> model;
    for (const auto& [player, standing] : best) model.push_back(standing);
    std::ranges::sort(model, StandsAbove);
    ASSERT_EQ(ranking.Size(), std::ssize(model));
    for (std::int64_t position = 0; position < ranking.Size(); ++position) {
      ASSERT_EQ(ranking.At(position).Player, model[position].Player) << position;
      ASSERT_EQ(ranking.PositionOf(model[position]), position);
    }
    EXPECT_EQ(ranking.PositionOf({0, 0, -1}), ranking.Size());
  }
}

}  // namespace
}  // namespace backend
