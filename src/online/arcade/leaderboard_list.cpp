/*
 * Replaces a board's rows behind a fade and brings the player's own row into view. Show runs the
 * sequence, and FillLeaderboardContent is written to be called from its `fill`, when the old rows
 * have been cleared.
 */
#include "online/arcade/leaderboard_list.h"

#include "engine/ui/widget_tweens.h"
#include "frontend/helpers/scroll_rect_extensions.h"
#include "online/arcade/leaderboard_row_script.h"
#include "online/arcade/leaderboard_view.h"
#include "online/backend/play_fab_controller.h"

namespace online {
namespace {

constexpr float StepSeconds = 0.3f;

}  // namespace

void LeaderboardList::Show(std::function<void()> fill) {
  engine::ScrollView& list = *LeaderboardContent;
  const auto refill = [&list, fill = std::move(fill)] {
    engine::DestroyChildren(list);
    list.SetOffset(0);
    fill();
  };
  // Otherwise the earlier sequence could still run its own refill over this one.
  _sequence.Kill();
  _sequence =
      Play(engine::FadeTo(list, 0, list.Alpha > 0 ? StepSeconds : 0)
               .Call(refill)
               .Wait(StepSeconds)
               .Call([this, &list] { frontend::ScrollRectExtensions::ScrollToRect(list, _currentRowRect.Get()); })
               .Then(engine::FadeTo(list, 1, StepSeconds))
               .RealTime());
}

void LeaderboardList::FillLeaderboardContent(const LeaderboardResponse& board) {
  // Null when the player is not on the board; no entry's address equals it, so each row becomes a
  // Rival.
  const LeaderboardEntry* own = board.EntryOf(PlayFab().PlayFabPlayerId);
  for (const LeaderboardEntry& entry : board.results.Leaderboard) {
    LeaderboardRowScript& row = AddLeaderboardRow(*LeaderboardContent, &entry == own ? RowKind::Own : RowKind::Rival);
    row.Config(entry);
    if (&entry == own) _currentRowRect = row.Background;
  }
  // Must follow the real rows, because it counts them to find how many places are left.
  AddVacantRows(*LeaderboardContent);
}

}  // namespace online
