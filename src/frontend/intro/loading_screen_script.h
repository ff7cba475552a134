// Covers a wait for the backend with a hint, the next of eight each time. It stays long enough for that to be read.
#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace frontend {

class LoadingScreenScript : public engine::Component {
 public:
  // The work is done. The screen destroys itself now, or once its least time is up.
  void Close();

  engine::Ref<engine::Text> LoadingText, HintText;

 private:
  void Start() override;
  void CloseView();

  bool _stopWatchCompleted = false;
  bool _loadingCompleted = false;
};

// The template. It fills its parent and blocks what is under it.
void BuildLoadingScreen(engine::GameObject& object);

}  // namespace frontend
