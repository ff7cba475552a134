/*
 * Fills in the card for a ship still to come, either for the home screen, which works out the type
 * itself, or for a briefing, which is given it.
 */
#include "frontend/ships/buy_more_item_script.h"

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "frontend/ships/ship_views.h"

namespace frontend {

void BuyMoreItemScript::ConfigNewHome() {
  ButtonText->Value = core::Tr("BuyMoreItemButtonHome");
  // The next ship to come; once all are there, the last.
  auto types = core::EnumValues<core::ShipType>();
  // The last type is left out of the search, so the result can be dereferenced even when nothing
  // is missing. With three types, owning the first gives the second, and owning all gives the
  // third.
  const auto next =
      std::find_if(types.begin(), types.end() - 1, [](auto type) { return !core::Record().GetShip(type); });
  Silhouette->Source = LookOf(*next).Icon;
  UnlockedInfoText->Value = core::Tr("BuyMoreItemInfoHome");
}

void BuyMoreItemScript::ConfigLevelBegin(core::ShipType shipType) {
  ButtonText->Value = core::Tr("BuyMoreItemButtonLevelBegin");
  Silhouette->Source = LookOf(shipType).Icon;
  UnlockedInfoText->Value =
      core::Tr("BuyShipUnlockedText", core::Constants::DEFAULT_SHIP_OPTIONS.at(shipType).UnlockedInChapter);
}

void BuyMoreItemScript::ButtonAction() { core::Scenes().LoadBuyShip(); }

}  // namespace frontend
