/*
 * Searches a board row by row for a player; the first match wins, and the pointer is good only
 * while the response's rows stay unchanged.
 */
#include "online/backend/arcade_records.h"

#include <algorithm>

namespace online {

const LeaderboardEntry* LeaderboardResponse::EntryOf(std::string_view playerId) const {
  const auto found = std::ranges::find(results.Leaderboard, playerId, &LeaderboardEntry::PlayFabId);
  return found == results.Leaderboard.end() ? nullptr : &*found;
}

}  // namespace online
