// The store: three daily deals, and gold for diamonds. Whoever finds the player short of either opens it at the
// matching notice: Scenes().LoadStore([](StoreScript& store) { store.ShowYouNeedMoreGold(); }).
#pragma once

#include <memory>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace core {
struct DealModel;
struct SoftCurrencyStruct;
}  // namespace core
namespace frontend {
class ModalSetController;
}

namespace economy {

class HeaderScript;

using DealPtr = std::shared_ptr<core::DealModel>;

class StoreScript : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> ScrollRect;
  engine::Ref<engine::Text> DailyDealsTimerText;
  engine::Ref<engine::Widget> DailyDealsContent;
  engine::Ref<engine::Widget> SoftCurrencyContent;
  engine::Ref<engine::Widget> YouNeedMoreGold;
  engine::Ref<engine::Widget> YouNeedMoreDiamonds;
  engine::Ref<economy::HeaderScript> HeaderScript;
  engine::Ref<frontend::ModalSetController> ModalSetController;

  void ShowYouNeedMoreGold() { ShowNotice(*YouNeedMoreGold); }
  void ShowYouNeedMoreDiamonds() { ShowNotice(*YouNeedMoreDiamonds); }

  void SoftCurrencySelected(const core::SoftCurrencyStruct& pack);
  void DailyDealSelected(const DealPtr& deal);
  void RefreshDailyDeals();
  void CloseButtonAction();

 private:
  void Start() override;
  void Update() override;

  void ShowNotice(engine::Widget& notice);
  void HideNotices();
  // Both show the notice when the balance is short.
  bool TakeGold(std::int64_t price);
  bool TakeDiamonds(std::int64_t price);
  void Deliver(const DealPtr& deal);
};

void BuildStore(engine::Scene& scene);

}  // namespace economy
