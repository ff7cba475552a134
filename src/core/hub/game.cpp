/*
 * Defines these accessors out of line, so game.h can do with forward declarations of Progress and
 * ShipModel.
 */
#include "core/hub/game.h"

#include "core/progress/player_status.h"

namespace core {

Progress& Record() { return *Status().currentProgress(); }

ShipModel& CurrentShip() { return *Status().CurrentShip(); }

void Persist() { Status().PersistCurrentProgress(); }

void PersistNow() { Status().PersistCurrentProgress(true); }

}  // namespace core
