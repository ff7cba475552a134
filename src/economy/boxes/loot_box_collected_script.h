// The two screens for a box brought back from a run: one for a box that was stored, one for a box that found the
// warehouse full and is lost. Both warn before going on while a full warehouse is not unlocking anything.
#pragma once

#include "economy/boxes/supply_box_view.h"
#include "engine/ui/text.h"

namespace core {
class LootBoxModel;
}

namespace economy {

class LootBoxScreen : public engine::Component {
 public:
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Text> ContinueButtonText;
  engine::Ref<SupplyBoxView> MeshContainer;

  void ContinueAction() { CheckLootboxFull(); }

 protected:
  // Also uncovers the screen.
  void Show(core::LootBoxModel& box, bool warehouseFull, std::string title, std::string description);

  // Only a first box that was stored carries its tutorial on: one that found the warehouse full is gone.
  bool _tutorial = false;
  // As the box left it, since the boxes of one run are all stored before the first of their screens.
  bool _warehouseFull = false;

 private:
  void CheckLootboxFull();
  void Continue();
};

class LootBoxCollectedScript : public LootBoxScreen {
 public:
  void SetupView(core::LootBoxModel& box, bool warehouseFull);
};

class LootBoxCollectedScriptFull : public LootBoxScreen {
 public:
  void SetupView(core::LootBoxModel& box, bool warehouseFull);
};

}  // namespace economy
