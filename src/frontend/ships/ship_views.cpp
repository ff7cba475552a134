/*
 * Turns a ship type and a hull id into widgets. The type picks the colour and the pilot from a
 * fixed table, the id picks the model, and the portrait layers them over a faded disc. A
 * presentation keeps an empty pivot that Show refills, so one card can display different ships in
 * turn.
 */
#include "frontend/ships/ship_views.h"

#include "action/ship/ship_hulls_controller.h"
#include "core/hub/game.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

// The type's value is the index, so the rows must stand in the order of ShipType, counted from 0,
// and a new type needs a row of its own. The table is static, which keeps the returned reference
// valid.
const ShipLook& LookOf(core::ShipType type) {
  static constexpr ShipLook Looks[] = {
      {look::Blue, "pilots/pigeon", "ships/fighter"},
      {look::Violet, "pilots/owl", "ships/bomber"},
      {look::Teal, "pilots/chicken", "ships/harvester"},
      {look::Orange, "pilots/lizard", "ships/scout"},
  };
  return Looks[static_cast<int>(type)];
}

ModelView& AddShipView(GameObject& parent, Placement place, int shipHullId) {
  auto& view = AddWidget<ModelView>(parent, place, 0.72f);
  view.Pitch = 38;
  view.Sway = 14;
  // An id without a hull leaves the view empty.
  if (const Template hull = core::Hub().ShipHullsController->GetShipHull(shipHullId)) Instantiate(hull, view.Stage());
  return view;
}

Shape& AddShipPortrait(GameObject& parent, Placement place, core::ShipType type, int shipHullId) {
  auto& portrait = look::Panel(parent, place, look::Tile(LookOf(type).Backdrop));
  look::Icon(portrait, Fill(8), "fx/disc", look::Paper.Faded(0.18f));
  AddShipView(portrait, Fill(), shipHullId).Object().Add<look::Bobbing>(Vec2(0, -8), 2.4f);
  // The pilot scales with the portrait: at 290 by 240 it gets 0.24 of the width, about 70, and
  // 0.32 of the height, about 77.
  look::Icon(portrait, {.AnchorMin = {0.02f, 0.66f}, .AnchorMax = {0.26f, 0.98f}}, LookOf(type).Pilot);
  return portrait;
}

ShipPresentation AddShipPresentation(GameObject& column) {
  auto& card = look::Panel(column, Item(), look::Card(), Column(14, 14));
  auto& row = Group(card, Item(0, 240), Row(20, {0, 0, 8, 0}));
  auto& portrait = Group(row, Item(290, 240));
  auto& words = Group(row, Grow(1, 240), Column(6, {}, Align::Center));
  return {card, portrait, look::Label(words, Item(), look::Heading().Left().OneLine()),
          look::Label(words, Item(), look::Small().Left())};
}

void ShipPresentation::Show(core::ShipType type, int shipHullId) const {
  // AddShipPortrait only adds, so the previous portrait has to go first.
  DestroyChildren(*ShipContainerPivot);
  AddShipPortrait(*ShipContainerPivot, Fill(), type, shipHullId);
  TitleText->Value = core::Tr(core::EnumName(type));
  DescText->Value = core::Tr(core::EnumName(type) + "-Desc");
}

}  // namespace frontend
