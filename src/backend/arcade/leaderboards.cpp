/*
 * Keeps each player's daily entry in the database and answers questions about places from rankings
 * in memory. Find and Enter read or make the entry that the other calls need; Submit then changes
 * rankings and database together, while Collect and RowsAround read places from the rankings.
 * RankingOf loads a board on first use, and RowOf does the same for profiles. Nothing here takes a
 * lock, so calls on one object must not overlap.
 */
#include "backend/arcade/leaderboards.h"

#include <algorithm>

#include "backend/accounts/identity_providers.h"
#include "backend/storage/database.h"

namespace backend {
namespace {

std::int64_t Number(std::chrono::sys_days day) { return day.time_since_epoch().count(); }

}  // namespace

std::optional<Entry> Leaderboards::Find(const Player& player, std::chrono::sys_days day) {
  Rows row = _database.Query("SELECT segment, score, turn, collected FROM entries WHERE day = ? AND player = ?",
                             Number(day), player.Key);
  if (!row.Next()) return std::nullopt;
  return Entry{
      day, static_cast<Board>(row.Integer(0)), {row.Integer(1), row.Integer(2), player.Key}, row.Integer(3) != 0};
}

Entry Leaderboards::Enter(const Player& player, std::chrono::sys_days day, const ShipLevels& levels) {
  // An existing entry wins, so ships improved during the day do not move the player to another
  // segment.
  if (auto entry = Find(player, day)) return *entry;
  const Board segment = SegmentFor(day, levels);
  _database.Execute("INSERT INTO entries (day, player, segment) VALUES (?, ?, ?)", Number(day), player.Key,
                    static_cast<int>(segment));
  return {day, segment, {.Player = player.Key}};
}

void Leaderboards::Submit(const Player& player, const Entry& entry, std::int64_t score) {
  // An equal score is dropped too: storing it would give it a later turn and so a lower place.
  if (score <= entry.Best.Score) return;
  // Each improvement takes the next turn from the database, so turns keep rising after a restart
  // and no two are equal.
  const Standing best{score, _database.QueryInteger("UPDATE turns SET last = last + 1 RETURNING last").value(),
                      player.Key};
  // The rankings first: one that is not in memory yet must be read without the new score.
  RankingOf(player.Title, entry.Day, entry.Segment).Improve(entry.Best, best);
  // Only players with a social link belong here, the same ones that ReadStandings would load.
  if (HasFriends(player)) RankingOf(player.Title, entry.Day, Board::Friends).Improve(entry.Best, best);
  _database.Execute("UPDATE entries SET score = ?, turn = ? WHERE day = ? AND player = ?", best.Score, best.Turn,
                    Number(entry.Day), player.Key);
}

Award Leaderboards::Collect(const Player& player, const Entry& entry) {
  _database.Execute("UPDATE entries SET collected = 1 WHERE day = ? AND player = ?", Number(entry.Day), player.Key);
  // The place is always that of the segment board, even when the friends board is shown as well.
  const Ranking& ranking = RankingOf(player.Title, entry.Day, entry.Segment);
  return AwardFor(ranking.PositionOf(entry.Best), ranking.Size());
}

std::vector<BoardRow> Leaderboards::RowsAround(const Player& player, const Entry& entry, Board board,
                                               std::int64_t count) {
  // Without a social link the player is alone on the friends board, at place 0, and no ranking is
  // loaded.
  if (board == Board::Friends && !HasFriends(player)) return {RowOf(0, entry.Best)};

  const Ranking& ranking = RankingOf(player.Title, entry.Day, board);
  const std::int64_t own = ranking.PositionOf(entry.Best);
  // A player without a score stands one past the end: with 10 ranked, own is 10 and size becomes
  // 11 to make room for their row.
  const std::int64_t size = std::max(ranking.Size(), own + 1);
  // With 200 ranked and a count of 20, place 50 shows 40 to 59, and place 195 shows 180 to 199. A
  // board shorter than count starts at 0.
  const std::int64_t first = std::max<std::int64_t>(0, std::min(own - count / 2, size - count));
  std::vector<BoardRow> rows;
  for (std::int64_t position = first; position < std::min(size, first + count); ++position) {
    // The player's row comes from the entry, since an unscored player has no standing for At to
    // return.
    rows.push_back(RowOf(position, position == own ? entry.Best : ranking.At(position)));
  }
  return rows;
}

void Leaderboards::ForgetFriends() {
  std::erase_if(_rankings, [](const auto& ranking) { return std::get<Board>(ranking.first) == Board::Friends; });
}

// The map sorts by day first and Friends is the lowest board, so the erased range is every board
// from before the previous day. That happens only when a board is loaded, so a returned reference
// must be used before RankingOf is called again.
Ranking& Leaderboards::RankingOf(const std::string& title, std::chrono::sys_days day, Board board) {
  const std::tuple key(day, board, title);
  if (const auto known = _rankings.find(key); known != _rankings.end()) return known->second;
  // Nobody asks for more than today and yesterday.
  _rankings.erase(_rankings.begin(), _rankings.lower_bound({day - std::chrono::days(1), Board::Friends, ""}));
  return _rankings.emplace(key, Ranking(ReadStandings(title, day, board))).first->second;
}

// The rows come unsorted, as Ranking sorts them itself. Entries without a score are left out, so
// that a ranking's size counts only players who have one. CROSS JOIN makes SQLite walk the links
// first and look up an entry for each.
std::vector<Standing> Leaderboards::ReadStandings(const std::string& title, std::chrono::sys_days day, Board board) {
  Rows rows = board == Board::Friends ? _database.Query(
                                            "SELECT score, turn, player FROM links CROSS JOIN entries USING (player) "
                                            "WHERE day = ? AND title = ? AND kind = ? AND score > 0",
                                            Number(day), title, SocialProvider)
                                      : _database.Query(
                                            "SELECT score, turn, player FROM entries JOIN players ON key = player "
                                            "WHERE day = ? AND title = ? AND segment = ? AND score > 0",
                                            Number(day), title, static_cast<int>(board));
  std::vector<Standing> standings;
  while (rows.Next()) standings.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2)});
  return standings;
}

// Asks only whether the player has a social link, not whether anyone else has one.
bool Leaderboards::HasFriends(const Player& player) {
  return _database.QueryInteger("SELECT 1 FROM links WHERE player = ? AND kind = ?", player.Key, SocialProvider)
      .has_value();
}

BoardRow Leaderboards::RowOf(std::int64_t position, const Standing& standing) {
  const auto known = _profiles.find(standing.Player);
  // The reference lasts only until the cache is next emptied, so the row copies the texts out at
  // once.
  const Profile& profile = known != _profiles.end() ? known->second : ReadProfile(standing.Player);
  return {position, standing.Score, profile.PlayerId, profile.DisplayName, profile.AvatarUrl};
}

const Leaderboards::Profile& Leaderboards::ReadProfile(std::int64_t player) {
  // A full cache is dropped whole and fills again as boards are read.
  if (_profiles.size() >= MaxProfiles) _profiles.clear();
  Rows row = _database.Query("SELECT id, display_name, avatar_url FROM players WHERE key = ?", player);
  row.Next();
  return _profiles[player] = {row.Text(0), row.OptionalText(1), row.OptionalText(2)};
}

}  // namespace backend
