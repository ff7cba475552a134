// The stages that ship with the game.
#pragma once

#include "action/stage/stage_file.h"

namespace action {

// The stage of that scene name, or nothing when no stage has it. Throws StageFileError.
std::optional<StageRecord> LoadStage(std::string_view sceneName);

}  // namespace action
