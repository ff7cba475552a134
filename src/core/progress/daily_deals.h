// The store's daily deals: up to three cards, drawn anew after each UTC midnight, each to be bought once.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/card_type.h"
#include "core/progress/progress_enums.h"
#include "core/progress/saved_form_fwd.h"
#include "engine/time/date_time.h"

namespace core {

struct DealModel {
  core::DealType DealType{};
  core::CardType CardType{};
  core::ShipType ShipType{};  // the ship that gets the card; only a `hard` deal has one
  int Cost = 0;
  bool Purchased = false;
};

class DailyDeals {
 public:
  // Draws new deals first when they are due, and then marks the record for saving.
  const std::vector<std::shared_ptr<DealModel>>& GetTodayDeals();

 private:
  friend struct SavedForm<DailyDeals>;

  void Refresh();

  engine::DateTime _lastRefreshed = engine::EarliestDateTime;
  std::vector<std::shared_ptr<DealModel>> _todayDeals;
};

}  // namespace core
