// What every enemy has: its worth, its destruction, and being put out of action by an electromagnetic pulse.
#pragma once

#include <cstdint>

#include "action/stage/touchable.h"
#include "core/tuning/constants.h"

namespace frontend {
enum class GoalType;  // frontend/story/goal_struct.h
}

namespace action {

class EnemiesCommonScript : public Touchable {
 public:
  int Points() const { return core::Constants::ENEMY_TYPE_POINTS.at(EnemyType); }
  void ShowXp(std::int64_t xp) const;

  // With `chain` its destruction leaps on to its neighbours.
  void DestroyEnemy(bool chain, int comboMultiplier);
  // It neither moves nor fires, and a mine is harmless. A second pulse starts the time over.
  void DisableEnemy(float seconds);

  core::EnemyType EnemyType{};
  frontend::GoalType goalType{};
  engine::Ref<engine::GameObject> skin;
  engine::Template explosionObjectPrefab;
  bool EnemyDisabled = false;

 private:
  void SetDisabled(bool disabled);
  void StopEmision();

  engine::Ref<engine::GameObject> disabledObject;
};

}  // namespace action
