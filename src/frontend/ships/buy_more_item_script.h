// The card that stands in a ship list for a ship still to come. It opens the catalogue.
#pragma once

#include "core/progress/progress_enums.h"
#include "frontend/ships/ship_item_script.h"

namespace frontend {

class BuyMoreItemScript : public engine::Component {
 public:
  // Call one of the two, once. In a briefing the card stands for one type that is not owned.
  void ConfigNewHome();
  void ConfigLevelBegin(core::ShipType shipType);

  void ButtonAction();

  engine::Ref<engine::Text> ButtonText;
  engine::Ref<engine::Text> UnlockedInfoText;
  engine::Ref<engine::Image> Silhouette;
};

BuyMoreItemScript& AddBuyMoreItem(engine::GameObject& list, engine::Placement place = ShipItemPlace);

}  // namespace frontend
