// One owned ship as a card of a ship list: its level, experience and energy, the way to its cards and, in a briefing,
// the button that starts the run. It keeps its energy up to date by itself.
#pragma once

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/ui/place.h"

namespace core {
struct ShipModel;
}

namespace engine {
class Image;
class Shape;
class Text;
class Widget;
}  // namespace engine

namespace frontend {

class EnergyGauge;
class Mission;

class ShipItemScript : public engine::Component {
 public:
  // Call one of the two, once. `shipIndex` is into Progress::AllShips.
  void SetupNewHome(int shipIndex);
  void SetupLevelBegin(int shipIndex, const Mission& mission);
  // Marks it as the ship that earns double.
  void SetupBonus();

  void ManageButtonAction();
  void FightButton();

  engine::Ref<engine::Widget> ShipContainer;
  engine::Ref<engine::Text> ShipType;
  engine::Ref<engine::Text> ShipLevel;
  engine::Ref<engine::Shape> ProgressBar;
  engine::Ref<EnergyGauge> Energy;
  engine::Ref<engine::Text> ManageButtonText;
  engine::Ref<engine::GameObject> UpgradableCards;
  engine::Ref<engine::Text> UpgradableCardsLabel;
  engine::Ref<engine::GameObject> SelectButton;
  engine::Ref<engine::Text> SelectButtonText;
  engine::Ref<engine::Text> EnergyCostButtonText;
  engine::Ref<engine::GameObject> TutorialObject;
  engine::Ref<engine::GameObject> BonusContainer;
  engine::Ref<engine::Text> BonusMultiplierText;
  engine::Ref<engine::Text> BonusGoldText;
  engine::Ref<engine::Text> BonusXpText;

 private:
  void Setup(int shipIndex);

  int _shipIndex = 0;
  std::shared_ptr<core::ShipModel> _shipModel;
  int _energyCost = 0;
};

// The picture takes whatever height the rest leaves; 460 is about the least that looks right.
inline const engine::Placement ShipItemPlace = engine::Item(548, 640);

ShipItemScript& AddShipItem(engine::GameObject& list, engine::Placement place = ShipItemPlace);

}  // namespace frontend
