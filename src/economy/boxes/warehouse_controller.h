// The warehouse on the home screen: four slots for supply boxes, kept in step with the record once a second.
#pragma once

#include <array>
#include <memory>

#include "core/tuning/constants.h"
#include "economy/boxes/ware_house_box_script.h"

namespace frontend {
class ModalSetController;
}

namespace economy {

class OpenLootBoxScript;

class WarehouseController : public engine::Component {
 public:
  // For the home screen to set. The badge is optional; it shows while a box waits to be started or opened.
  engine::Ref<frontend::ModalSetController> HomeModalSet;
  engine::Ref<engine::GameObject> WareHouseBadge;

  engine::Ref<OpenLootBoxScript> OpenLootBoxModal;
  std::array<engine::Ref<engine::GameObject>, core::Constants::LOOTBOX_MAX> BoxSlots;

  void UpdateWareHouse();
  // The modal takes the warehouse's place until it closes.
  void ShowModalLootBox(LootBoxPtr box);
  // Takes the box out and hands its contents to the reward modals.
  void OpenLootBox(LootBoxPtr box);

 private:
  void Start() override;
  void OnEnable() override;
  void CheckAndReplaceIfNeededBoxPrefab(WareHouseBoxPrefabType kind, int index);
};

// Fills the warehouse station's widget with the slots and the first box's tutorial, and adds the open-box modal to the
// station's scene as a canvas of its own. `wayBack` is the key that the tutorial points at in the end.
WarehouseController& BuildWarehouse(engine::GameObject& station, engine::GameObject& wayBack);

}  // namespace economy
