// An enemy's endless patrol from side to side, banking into each leg. It stands still while it is disabled or asleep.
#pragma once

#include "action/enemies/enemy_behaviour.h"

namespace action {

class EnemiesMovingScript : public EnemyBehaviour {
 public:
  int movementAmount = 3;  // Negative when it sets off to the left.
  int speed = 4;           // Seconds a leg.
  engine::Ref<engine::GameObject> ObjectToRotate;

 private:
  void Begin() override;
  void OnEnable() override { _enemiesSequence.Resume(); }
  void OnDisable() override { _enemiesSequence.Pause(); }

  engine::Tween Leg(engine::Vec3 to, bool left) const;

  engine::TweenHandle _enemiesSequence;
};

}  // namespace action
