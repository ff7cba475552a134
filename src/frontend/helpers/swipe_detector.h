// Turns a quick sideways flick into a change of station. It sits on the home screen's object, beside its controller.
// A flick that starts on something laid over the home screen is not meant for it.
#pragma once

#include "engine/scene/game_object.h"

namespace frontend {

class SwipeDetector : public engine::Component {
 public:
  bool SwipeEnabled = true;

 private:
  void Update() override;
  void EndSwipe(engine::Vec2 position);

  engine::Vec2 _startPosition;  // in pixels
  double _swipeStartTime = 0;
  bool _swiping = false;
};

}  // namespace frontend
