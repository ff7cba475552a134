// The parts of a stage that are only seen.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

// For a chunk of that many rows: the faint grid to count cells by, and dust drifting far below.
void AddLaneGrid(engine::GameObject& chunk, int rows);
// The red line along a boundary, from and to in the chunk's space.
void AddBoundaryLine(engine::GameObject& chunk, engine::Vec3 from, engine::Vec3 to);
void AddFinishLine(engine::GameObject& chunk);
// The Emperor's flagship, looming below the lane.
void AddFlagship(engine::GameObject& chunk, engine::Vec3 position);

void AddDeathWallScenery(engine::GameObject& wall);
// Warns of a wall that stands at the object, and reaches ahead from there to be seen over the card pad.
void AddWallAlertScenery(engine::GameObject& alert);

}  // namespace action
