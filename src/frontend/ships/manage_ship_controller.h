// The ship editor, an overlay that shows the current ship and its cards. Its opener calls one of the three Setups.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "frontend/ships/ship_views.h"

namespace frontend {

class BuyCardsController;

class ManageShipController : public engine::Component {
 public:
  void SetupFromShipItem();
  // These two show a key that calls `callback`, and leave it to that to close the editor.
  void SetupFromArcade(std::function<void()> callback);
  void SetupFromOutOfCards(std::function<void()> callback);

  void GoBack();
  void FightAction();

  // The two lines under the header of a group of cards. Their text keys start with `Key`.
  struct GroupLabels {
    std::string Key;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Desc;
  };

  engine::Ref<BuyCardsController> CardsView;
  std::vector<GroupLabels> Labels;
  ShipPresentation Ship;
  engine::Ref<engine::GameObject> FightButton;
  engine::Ref<engine::Text> FightButtonText;
  engine::Ref<engine::GameObject> CloseButton;

 private:
  void ShowFightButton(const char* textKey, std::function<void()> callback);
  void SetupView();

  std::function<void()> _callback;
};

void BuildEditShips(engine::Scene& scene);

}  // namespace frontend
