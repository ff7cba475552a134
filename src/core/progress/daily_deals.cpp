/*
 * Draws the deals lazily, when a read finds the list empty or last drawn before the current UTC
 * day.
 */
#include "core/progress/daily_deals.h"

#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "engine/time/time.h"

namespace core {
namespace {

constexpr int GoldDealTier = 4;

}  // namespace

const std::vector<std::shared_ptr<DealModel>>& DailyDeals::GetTodayDeals() {
  if (_todayDeals.empty() || _lastRefreshed < engine::StartOfDay(engine::Time::UtcNow())) Refresh();
  return _todayDeals;
}

void DailyDeals::Refresh() {
  _todayDeals.clear();
  const auto offer = [this](const DealModel& deal) { _todayDeals.push_back(std::make_shared<DealModel>(deal)); };
  // Each of the three draws can come back empty, and its deal is then left out, so callers must
  // not rely on a deal's position in the list.
  if (const auto special = CardsController::GetRandomSpecialCardTypeUnlockedShips()) {
    offer({DealType::hard, special->Card->cardType, special->ShipType, Constants::DAILY_DEALS_DIAMONDS_AMOUNT});
  }
  if (const auto card = CardsController::GetRandomMegaCard(GoldDealTier)) {
    offer({.DealType = DealType::soft, .CardType = *card, .Cost = Constants::DAILY_DEALS_GOLD_AMOUNT});
  }
  // Cost stays 0, as this deal is paid for with an ad.
  if (const auto card = CardsController::GetRandomMegaCard()) offer({.DealType = DealType::ad, .CardType = *card});
  _lastRefreshed = engine::Time::UtcNow();
  PersistNow();
}

}  // namespace core
