// The daily boards. The database holds the truth, one entry a player a day; the rankings in memory
// are read from it on first use and follow it from then on.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/arcade/arcade_rules.h"
#include "backend/arcade/ranking.h"
#include "backend/protocol/call.h"

namespace backend {

class Database;

struct Entry {
  std::chrono::sys_days Day;
  Board Segment = Board::Beginners;
  Standing Best;
  bool Collected = false;
};

struct BoardRow {
  std::int64_t Position = 0;
  std::int64_t Score = 0;
  std::string PlayerId;
  std::optional<std::string> DisplayName;
  std::optional<std::string> AvatarUrl;
};

class Leaderboards {
 public:
  explicit Leaderboards(Database& database) : _database(database) {}

  std::optional<Entry> Find(const Player& player, std::chrono::sys_days day);
  // The player's entry; the first call of a day makes it and so fixes the segment.
  Entry Enter(const Player& player, std::chrono::sys_days day, const ShipLevels& levels);
  // Keeps the score if it beats the entry's.
  void Submit(const Player& player, const Entry& entry, std::int64_t score);
  // The award for an entry that has a score; marks it as collected.
  Award Collect(const Player& player, const Entry& entry);
  // Up to `count` rows with the player as near to their middle as the board's ends allow.
  std::vector<BoardRow> RowsAround(const Player& player, const Entry& entry, Board board, std::int64_t count);

  // To be called when social links have changed, and when a transaction has failed.
  void ForgetFriends();
  void ForgetAll() { _rankings.clear(); }

 private:
  Ranking& RankingOf(const std::string& title, std::chrono::sys_days day, Board board);
  std::vector<Standing> ReadStandings(const std::string& title, std::chrono::sys_days day, Board board);
  bool HasFriends(const Player& player);
  BoardRow RowOf(std::int64_t position, const Standing& standing);

  Database& _database;
  std::map<std::tuple<std::chrono::sys_days, Board, std::string>, Ranking> _rankings;
};

}  // namespace backend
