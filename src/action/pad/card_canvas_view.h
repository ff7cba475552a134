// The layout of a run's whole interface.
#pragma once

#include "action/stage/stage_file.h"

namespace engine {
class Scene;
}

namespace action {

// The pad covers this much of the bottom of the screen, in interface units.
inline constexpr float PadHeight = 536;

// Adds the card canvas, with the free-look area under it, and the stage's tutorial over it.
void AddCardCanvas(engine::Scene& scene, StageTutorial tutorial);

}  // namespace action
