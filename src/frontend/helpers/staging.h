// Ships and pilots as actors in the scenes between runs: they hover, breathe and look about by themselves.
//
// Each function returns an object whose pose is the caller's; the idle movement happens below it.
#pragma once

#include "core/progress/progress_enums.h"
#include "engine/scene/game_object.h"

namespace frontend {

// With burning engines.
engine::GameObject& AddFlyingShip(engine::GameObject& parent, core::ShipType type);

engine::GameObject& AddIdlePilot(engine::GameObject& parent, core::ShipType type, engine::Vec3 spot, float scale);

// Unlike the others it returns the moving object: whatever is put in it rises and falls, and rocks by `degrees`.
engine::GameObject& AddHover(engine::GameObject& parent, float height, float degrees);

}  // namespace frontend
