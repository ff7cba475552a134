// The screen that ends a lost run, over the offer that the player turned down.
#pragma once

#include "engine/scene/scene.h"

namespace action {

class GameOverScript : public engine::Component {
 public:
  void GameOverAction() { Close(); }
  // A tap anywhere else.
  void SkipAction() { Close(); }

 private:
  void Close();

  bool _closing = false;
};

void BuildGameOver(engine::Scene& scene);

// Covers the screen and leaves the run without a result.
void EndRunAsLost();

}  // namespace action
