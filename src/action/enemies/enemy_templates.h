// The seven enemies. Each loader builds its enemy on an empty object, with the settings of its marker.
#pragma once

#include "action/stage/stage_file.h"
#include "engine/scene/game_object.h"

namespace action {

void FoeMineLoader(engine::GameObject& object, const MarkerRecord& marker);
void FoeShipSimpleStaticLoader(engine::GameObject& object, const MarkerRecord& marker);
void FoeShipSimpleMovingLoader(engine::GameObject& object, const MarkerRecord& marker);
void FoeShipWarStaticLoader(engine::GameObject& object, const MarkerRecord& marker);
void FoeShipWarMovingLoader(engine::GameObject& object, const MarkerRecord& marker);
void FoeAimingLaserTowerLoader(engine::GameObject& object, const MarkerRecord& marker);
void FoeMissileTowerLoader(engine::GameObject& object, const MarkerRecord& marker);

}  // namespace action
