/*
 * Keeps the list of hulls and turns an id into a template. The template, run on an object, adds
 * the hull script, the model and one set of engine flames placed at the hull's nozzles.
 */
#include "action/ship/ship_hulls_controller.h"

#include <algorithm>

#include "action/effects/engine_flames.h"
#include "action/effects/palette.h"

namespace action {

using core::ShipType;

// Ids are looked up by value, so they need not be consecutive, but they must differ: the first
// match wins.
ShipHullsController::ShipHullsController()
    : ShipHulls{
          {0, ShipType::ShipTypeFighter, "ship_fighter", {{-0.26f, 0.01f, -0.61f}, {0.26f, 0.01f, -0.61f}}},
          {100, ShipType::ShipTypeBomber, "ship_bomber", {{-0.33f, 0.05f, -0.31f}, {0.33f, 0.05f, -0.31f}}},
          {200, ShipType::ShipTypeHarvester, "ship_harvester", {{-0.29f, 0, -0.59f}, {0.29f, 0, -0.59f}}},
          {300, ShipType::ShipTypeScout, "ship_scout", {{0, 0, -0.65f}}},
      } {}

engine::Template ShipHullsController::GetShipHull(int shipHullId) const {
  const auto found = std::ranges::find(ShipHulls, shipHullId, &ShipHull::ShipHullId);
  if (found == ShipHulls.end()) return {};
  // The entry is copied into the template, which therefore stays usable if the list changes later.
  return [hull = *found](engine::GameObject& object) {
    auto& script = object.Add<ShipHullScript>();
    script.ShipType = hull.ShipType;
    script.ShipHullId = hull.ShipHullId;
    script.Skin = engine::AddModel(object, hull.Model);
    script.Skin->Add<EngineFlames>(hull.Nozzles, palette::Fire);
  };
}

}  // namespace action
