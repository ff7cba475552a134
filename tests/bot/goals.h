// What a mission's goal means in terms of the things on its stage.
#pragma once

#include "bot/situation.h"
#include "frontend/story/goal_struct.h"

namespace bot {

// Whether taking a thing of that kind counts for the goal.
bool CountsFor(MarkerKind kind, frontend::GoalType goal);

// The goal first, then whatever else lies on the way.
Priorities PrioritiesFor(frontend::GoalType goal);

}  // namespace bot
