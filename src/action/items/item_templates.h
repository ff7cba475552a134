// The things to collect, and the asteroids. Each loader builds on an empty object.
#pragma once

#include "action/stage/stage_file.h"
#include "engine/scene/game_object.h"

namespace action {

void GoldLoader(engine::GameObject& object, const MarkerRecord& marker);
// These two register their item with the stage that the object lies in.
void DiamondLoader(engine::GameObject& object, const MarkerRecord& marker);
void LootBoxLoader(engine::GameObject& object, const MarkerRecord& marker);
void ObstacleLoader(engine::GameObject& object, const MarkerRecord& marker);

// What the miner leaves of an asteroid: a nugget that counts as gold.
void ObstacleMinedPrefab(engine::GameObject& object);

}  // namespace action
