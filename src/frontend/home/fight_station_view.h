// The widgets of the home screen's middle station: the story card, the arcade and scramble panels and the side keys.
#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class NewHomeController;

void AddFightStation(engine::GameObject& page, NewHomeController& home);

}  // namespace frontend
