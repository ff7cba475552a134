// The catalogue of hulls, on the hub. Every screen that shows a ship makes it from here:
//
//   engine::Instantiate(Hub().ShipHullsController->GetShipHull(ship.SelectedShipHullId), view.Stage());
//
// A hull is about 1.25 across, centred on its origin, with its nose along +z and its engines idling.
#pragma once

#include <string_view>
#include <vector>

#include "core/progress/progress_enums.h"
#include "engine/scene/game_object.h"

namespace action {

struct ShipHull {
  int ShipHullId;
  core::ShipType ShipType;
  std::string_view Model;
  std::vector<engine::Vec3> Nozzles;
};

class ShipHullsController : public engine::Component {
 public:
  ShipHullsController();

  // Empty when no hull has that id.
  engine::Template GetShipHull(int shipHullId) const;

  std::vector<ShipHull> ShipHulls;
};

// On the root of every hull.
class ShipHullScript : public engine::Component {
 public:
  void ShowPlayerSkin() const { SetActive(true); }
  void HidePlayerSkin() const { SetActive(false); }

  engine::Ref<engine::GameObject> Skin;
  core::ShipType ShipType{};
  int ShipHullId = 0;
};

}  // namespace action
