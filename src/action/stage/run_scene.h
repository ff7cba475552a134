// The scene of a run, whatever its mode: sky, stage, ship, cameras and the card pad.
#pragma once

#include "action/stage/stage_file.h"
#include "engine/scene/scene.h"

namespace action {

void BuildRunScene(engine::Scene& scene, const StageRecord& stage);

// The builder for the stage of that scene name; empty when no stage has it.
engine::SceneBuilder RunSceneNamed(std::string_view name);

}  // namespace action
