// What the arcade's server functions answer. Fields are named as on the wire (docs/server.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/progress_enums.h"

namespace online {

struct ArcadeLevelResult {
  std::string level;     // the scene
  core::ShipType egg{};  // the ship that must fly it
  int xp = 0;
  int energy = 0;  // what a run costs
  // The death wall starts `distance` behind the ship at `speed`, and reaches `maxSpeed` after `length`.
  float speed = 0;
  float distance = 0;
  float maxSpeed = 0;
  float length = 0;
};

struct PlayerProfile {
  std::string AvatarUrl;
};

struct LeaderboardEntry {
  int Position = 0;  // from 0
  std::optional<std::string> DisplayName;
  std::string PlayFabId;
  int StatValue = 0;  // the score
  PlayerProfile Profile;

  std::int64_t Place() const { return std::int64_t{Position} + 1; }
  const std::string& ShownName() const { return DisplayName ? *DisplayName : PlayFabId; }
};

struct LeaderboardResults {
  std::vector<LeaderboardEntry> Leaderboard;
  std::string NextReset;
  int Version = 0;
};

struct LeaderboardResponse {
  std::string leaderboard;  // the board's name, which is also a text key
  LeaderboardResults results;

  bool HasRows() const { return !results.Leaderboard.empty(); }
  // Null when that player is not among the rows.
  const LeaderboardEntry* EntryOf(std::string_view playerId) const;
};

enum class LeaderboardType { Segmented, Friends };

struct Rewards {
  std::int64_t diamonds = 0;
  std::int64_t gold = 0;
};

struct RankRewards {
  std::string name;  // empty when there is no award
  int index = 0;
  // The tier's first and last place, from 0.
  int from = 0;
  int to = 0;
  Rewards rewards;
};

struct ShouldGetPreviousLeaderboardResults {
  bool result = false;
};

struct PreviousLeaderboardResults {
  LeaderboardResponse segmentResults;
  LeaderboardResponse friendsResults;
  RankRewards rankRewards;
  ArcadeLevelResult arcadeLevel;
};

}  // namespace online
