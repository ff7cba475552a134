// The layouts of the six tutorials of the prologue.
#pragma once

#include "action/stage/stage_file.h"

namespace engine {
class Scene;
}

namespace action {

class CanvasCardsController;

// Adds a canvas over the card canvas, whose parts it points at; nothing for StageTutorial::None.
void AddTutorial(engine::Scene& scene, StageTutorial tutorial, CanvasCardsController& canvas);

}  // namespace action
