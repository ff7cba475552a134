// What the store has on its shelves: the rows of the gold packs and the tiles of the daily deals.
#pragma once

#include "core/progress/progress_enums.h"
#include "economy/offers/video_button.h"
#include "economy/store/store_script.h"

namespace economy {

class SoftCurrencyItemScript : public engine::Component {
 public:
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> AmountText;
  engine::Ref<engine::Text> CostText;
  engine::Ref<engine::Image> Image;
  std::vector<engine::Picture> SpriteImages;

  // `pack` must outlive the row.
  void ConfigureAsCurrencyType(const core::SoftCurrencyStruct& pack, StoreScript& store);
  void ButtonAction() { _store->SoftCurrencySelected(*_pack); }

 private:
  const core::SoftCurrencyStruct* _pack = nullptr;
  engine::Ref<StoreScript> _store;
};

class DealScript : public engine::Component {
 public:
  engine::Ref<engine::Widget> CardContainer;
  engine::Ref<engine::Text> OwnerText;
  // A tile has one of the two.
  engine::Ref<engine::Text> CostText;
  engine::Ref<VideoButton> Video;

  void SetupDeal(DealPtr deal, StoreScript& store);
  void DefaultAction() { _store->DailyDealSelected(_deal); }

 private:
  DealPtr _deal;
  engine::Ref<StoreScript> _store;
};

SoftCurrencyItemScript& AddSoftCurrencyItem(engine::GameObject& list);
DealScript& AddDeal(engine::GameObject& shelf, core::DealType type);
// The place of a deal that was bought.
void AddEmptyDeal(engine::GameObject& shelf);

}  // namespace economy
