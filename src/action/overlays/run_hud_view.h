// The layout of the read-outs and keys along the top of a run.
#pragma once

#include "action/overlays/run_hud.h"

namespace action {

class CanvasCardsController;

RunHud& AddRunHud(engine::GameObject& body, CanvasCardsController& canvas);

}  // namespace action
