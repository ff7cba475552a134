// One slot of the warehouse. Each state of a slot has a view of its own, which is replaced when the state changes.
#pragma once

#include <memory>

#include "economy/boxes/supply_box_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {
class LootBoxModel;
}

namespace economy {

class WarehouseController;

using LootBoxPtr = std::shared_ptr<core::LootBoxModel>;

enum class WareHouseBoxPrefabType { Locked, InProgress, Ready, Empty };

class WareHouseBoxScript : public engine::Component {
 public:
  WareHouseBoxPrefabType PrefabType{};
  engine::Ref<engine::Text> TimerText;
  // An empty slot has none of these, and only an unlocking one has the bar.
  engine::Ref<engine::Text> ActionText;
  engine::Ref<SupplyBoxView> IconBoxContainer;
  engine::Ref<engine::Widget> TutorialPointer;
  engine::Ref<engine::Shape> UnlockBar;

  void UpdateView(int wareHouseIndex, WarehouseController& warehouseController);
  void BoxTapped();

 private:
  int _wareHouseIndex = 0;
  engine::Ref<WarehouseController> _warehouseController;
  LootBoxPtr _shownBox;
};

WareHouseBoxScript& AddWareHouseBox(engine::GameObject& slot, WareHouseBoxPrefabType kind);

// How long the box takes to unlock, as "30 min" or "8 hours".
std::string UnlockDurationText(core::LootBoxModel& box);

}  // namespace economy
