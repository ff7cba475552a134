// The daily boards. The database holds the truth, one entry a player a day; the rankings in memory, and the
// names and pictures of the players on them, are read from it on first use and follow it from then on.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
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
  // To be called when a player's name or picture has changed.
  void ForgetProfile(std::int64_t player) { _profiles.erase(player); }
  void ForgetAll() {
    _rankings.clear();
    _profiles.clear();
  }

 private:
  Ranking& RankingOf(const std::string& title, std::chrono::sys_days day, Board board);
  std::vector<Standing> ReadStandings(const std::string& title, std::chrono::sys_days day, Board board);
  bool HasFriends(const Player& player);
  // What a board shows of a player, kept since every board read shows fifty of them.
  struct Profile {
    std::string PlayerId;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
  };
  // A board's worth of players, at a few hundred bytes each.
  static constexpr std::size_t MaxProfiles = 100'000;

  BoardRow RowOf(std::int64_t position, const Standing& standing);
  const Profile& ReadProfile(std::int64_t player);

  Database& _database;
  std::map<std::tuple<std::chrono::sys_days, Board, std::string>, Ranking> _rankings;
  std::unordered_map<std::int64_t, Profile> _profiles;
};

}  // namespace backend
