// The ship of a run, without its hull, which it takes from the hub when it starts, and without its cameras.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

class PlayerController;

PlayerController& BuildShip(engine::GameObject& object);

}  // namespace action
