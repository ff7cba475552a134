// How a ship is shown in the menus: its colour, its pilot and its hull.
#pragma once

#include "core/progress/progress_enums.h"
#include "engine/ui/model_view.h"
#include "look/theme.h"

namespace frontend {

struct ShipLook {
  engine::Color Backdrop;
  const char* Pilot;  // a portrait
  const char* Icon;   // the ship, flat
};

const ShipLook& LookOf(core::ShipType type);

// The hull, gently rocking.
engine::ModelView& AddShipView(engine::GameObject& parent, engine::Placement place, int shipHullId);

// The hull on its colour, with its pilot in the corner.
engine::Shape& AddShipPortrait(engine::GameObject& parent, engine::Placement place, core::ShipType type,
                               int shipHullId);

// A paper card, as an item of a column: a ship type's portrait beside its name and description.
struct ShipPresentation {
  void Show(core::ShipType type, int shipHullId) const;

  engine::Ref<engine::GameObject> Card;  // a column; more may be put under the portrait
  engine::Ref<engine::GameObject> ShipContainerPivot;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescText;
};

ShipPresentation AddShipPresentation(engine::GameObject& column);

}  // namespace frontend
