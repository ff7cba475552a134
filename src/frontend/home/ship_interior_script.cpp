/*
 * Activates the pilot for each owned ship's type.
 */
#include "frontend/home/ship_interior_script.h"

#include "core/hub/game.h"
#include "core/progress/progress.h"

namespace frontend {

void ShipInteriorScript::ShowCurrentPilots() {
  // The order must match the values of ShipType, which serve as indices; at() throws for a value
  // beyond them.
  const std::array pilotsByShipType{Pigeon, Owl, Chicken, Lizard};
  for (const auto& ship : core::Record().AllShips) pilotsByShipType.at(static_cast<int>(ship->Type))->SetActive(true);
}

}  // namespace frontend
