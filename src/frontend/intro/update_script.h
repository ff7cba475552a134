// Asks the player to fetch a newer version of the game. There is no way back from it.
#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace frontend {

class UpdateScript : public engine::Component {
 public:
  void DownloadAction();

  engine::Ref<engine::Text> UpdateText, ButtonText;

 private:
  void Start() override;
};

void BuildUpdateAvailable(engine::Scene& scene);

}  // namespace frontend
