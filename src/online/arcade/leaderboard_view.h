// What the arcade's screens have in common to look at: their sky, a board's rows and list, and trophies.
#pragma once

#include "engine/ui/widget.h"

namespace engine {
class ModelView;
}

namespace online {

class LeaderboardList;
class LeaderboardRowScript;

enum class RowKind { Rival, Own };

inline constexpr int ArcadeSky = 1;
inline const engine::Vec2 ArcadeKeySize{440, 108};
inline constexpr float LeaderboardRowHeight = 80;
inline constexpr float LeaderboardRowGap = 8;

// An item of a column on paper.
LeaderboardRowScript& AddLeaderboardRow(engine::GameObject& column, RowKind kind);

// Fills what a short board leaves of its list with faint, empty places.
void AddVacantRows(engine::Widget& list);

// The list starts out transparent.
LeaderboardList& AddLeaderboardList(engine::GameObject& parent, engine::Placement place);

// Points the view at a trophy that stands on its origin.
void FrameTrophy(engine::ModelView& view);

}  // namespace online
