// Something an enemy does by itself, on the game clock: moving or shooting. It sits on the object tagged "foe".
#pragma once

#include "engine/scene/game_object.h"

namespace action {

inline constexpr auto FoeTag = "foe";

class EnemyBehaviour : public engine::Component {
 public:
  // Only the first call counts.
  void CustomStart() {
    if (!std::exchange(_started, true)) Begin();
  }

 protected:
  bool HasStarted() const { return _started; }

 private:
  virtual void Begin() = 0;

  bool _started = false;
};

}  // namespace action
