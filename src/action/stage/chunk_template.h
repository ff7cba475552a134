// Turns a chunk's record into objects: its markers, its piece of the lane and, in the end chunk, the transport.
// The object is a child of the stage, and stands on the chunk's first row.
#pragma once

#include "action/stage/stage_file.h"
#include "engine/scene/game_object.h"

namespace action {

void BuildChunk(engine::GameObject& object, const ChunkRecord& chunk);

// What lies behind the start: only the rear boundary.
void BuildEmptyChunk(engine::GameObject& object);

}  // namespace action
