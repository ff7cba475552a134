// The modal of a box that is not ready yet: what it may hold, and what its state allows. That is to begin its unlock,
// to shorten that with videos, or to open it at once for diamonds. The player's first box opens free, and must.
#pragma once

#include "economy/boxes/ware_house_box_script.h"
#include "economy/offers/video_button.h"

namespace economy {

class OpenLootBoxScript : public engine::Component {
 public:
  engine::Ref<engine::Text> TitleText;
  engine::Ref<SupplyBoxView> ContentMesh;
  engine::Ref<engine::Text> GoldAmountText;
  engine::Ref<engine::Text> DiamondsAmountText;
  engine::Ref<engine::Text> DisposableSpecialCardsAmountText;
  engine::Ref<engine::Text> SpecialCardsAmountText;
  engine::Ref<engine::Widget> TimerObject;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<VideoButton> FirstButtonObject;
  engine::Ref<engine::Text> SecondButtonText;
  engine::Ref<engine::Text> SecondButtonAmountText;
  engine::Ref<engine::Widget> SecondButtonDiamondIconObject;
  engine::Ref<engine::Widget> CloseButton;
  engine::Ref<engine::Widget> TutorialPointer;

  void ViewLootBox(LootBoxPtr box, WarehouseController& warehouseController);

  // The video.
  void FirstButtonAction();
  // Unlocks, pays or opens, as the view has it.
  void SecondButtonAction();
  // Only `force` closes the tutorial box's modal.
  void CloseButtonAction(bool force);

 private:
  enum class View { Tutorial, Locked, Queued, Unlocking, Ready };

  View ChooseView() const;
  void ShowView(View view);
  void ShowSecondButton(std::string_view key, std::string amount, bool inDiamonds);
  void UpdateTimer();
  void Pay();
  void Open();

  engine::Ref<WarehouseController> _warehouseController;
  LootBoxPtr _lootBox;
  View _view = View::Locked;
};

}  // namespace economy
