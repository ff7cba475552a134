/*
 * Removes an obstacle with a sound and an explosion, and leaves a prefab in its place when asked
 * to.
 */
#include "action/items/obstacle_common_script.h"

#include "action/effects/effect_templates.h"
#include "action/items/item_templates.h"
#include "core/audio/sound_fx_manager.h"
#include "core/tuning/constants.h"

namespace action {

void ObstacleCommonScript::DestroyObstacle(bool mine) {
  core::SoundFxManager::PlayClip("sounds/FX/Bomb");
  SpawnEffect(AsteroidExplosion, Object().Position(), core::Constants::ENEMY_EXPLOSION_DESTROY_TIME);
  // Placed under the obstacle's parent, not under the obstacle, which is destroyed next.
  if (mine) engine::Instantiate(ObstacleMinedPrefab, *Object().Parent(), Object().Position());
  engine::Destroy(Object());
}

}  // namespace action
