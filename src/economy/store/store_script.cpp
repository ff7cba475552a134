/*
 * Runs the store: fills the shelves at the start, takes payment and hands over the goods. A press
 * on an item arrives at SoftCurrencySelected or DailyDealSelected, which hide old notices and then
 * see to the price. A short balance ends the purchase there with a notice. Otherwise gold is
 * credited on the spot, while a deal goes through Deliver, which credits the card, asks for the
 * reward panels and rebuilds the deal tiles. The player's record holds the balances and totals
 * throughout.
 */
#include "economy/store/store_script.h"

#include "action/overlays/give_up_script.h"
#include "core/audio/haptic_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/flow/scene_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/countdown_text.h"
#include "core/progress/progress.h"
#include "economy/offers/payments.h"
#include "economy/store/header_script.h"
#include "economy/store/store_items.h"
#include "frontend/helpers/scroll_rect_extensions.h"
#include "frontend/modals/modal_set_controller.h"
#include "online/analytics/analytics_controller.h"

namespace economy {

using core::Constants;
using core::DealType;
using core::HapticController;
using core::Record;
using core::Tr;
using online::AnalyticsController;

void StoreScript::Start() {
  action::GiveUpScript::CancelGiveUp = true;
  HideNotices();
  RefreshDailyDeals();
  // The list sets the order of the rows and the dictionary holds the packs; the rows keep pointers
  // to them.
  for (const char* id : Constants::SOFT_CURRENCY_LIST) {
    AddSoftCurrencyItem(*SoftCurrencyContent).ConfigureAsCurrencyType(Constants::SOFT_CURRENCY_DICT.at(id), *this);
  }
  AnalyticsController::ShopOpenFirebase();
}

void StoreScript::Update() { DailyDealsTimerText->Value = core::UntilUtcMidnight(); }

void StoreScript::CloseButtonAction() { core::Scenes().UnloadStore(); }

void StoreScript::RefreshDailyDeals() {
  // Starts from an empty shelf, as this runs again after each deal that is delivered.
  engine::DestroyChildren(*DailyDealsContent);
  for (const DealPtr& deal : Record().DailyDeals.GetTodayDeals()) {
    if (deal->Purchased) {
      AddEmptyDeal(*DailyDealsContent);
    } else {
      AddDeal(*DailyDealsContent, deal->DealType).SetupDeal(deal, *this);
    }
  }
}

void StoreScript::ShowNotice(engine::Widget& notice) {
  notice.SetActive(true);
  frontend::ScrollRectExtensions::ScrollToRectAnimation(*ScrollRect, &notice);
}

void StoreScript::HideNotices() {
  YouNeedMoreGold->SetActive(false);
  YouNeedMoreDiamonds->SetActive(false);
}

// A price equal to the balance passes: with 300 gold, 300 leaves 0, while 301 takes nothing and
// shows the notice.
bool StoreScript::TakeGold(std::int64_t price) {
  if (Record().TotalGoldAmount >= price) {
    Record().TotalGoldAmount -= price;
    return true;
  }
  HapticController::Warning();
  ShowYouNeedMoreGold();
  return false;
}

bool StoreScript::TakeDiamonds(std::int64_t price) {
  if (SpendDiamonds(price)) return true;
  HapticController::Warning();
  ShowYouNeedMoreDiamonds();
  return false;
}

void StoreScript::SoftCurrencySelected(const core::SoftCurrencyStruct& pack) {
  HideNotices();
  if (!TakeDiamonds(pack.HardCurrencyCost)) return;
  Record().TotalGoldAmount += pack.Amount;
  Record().TotalDiamondsUsedToBuyGold += pack.HardCurrencyCost;
  AnalyticsController::SendCustomEvent("Buy Gold", {{"accumulatedUsedDiamonds", Record().TotalDiamondsUsedToBuyGold}});
  // Saved after both sides of the trade, so this save cannot hold the diamonds spent without the
  // gold received.
  core::PersistNow();

  HapticController::Success();
  core::SoundFxManager::PlayClip("sounds/FX/Reward");
  core::Utils::ShowAlert(Tr("StoreModalAlertSuccessGoldPurchaseTitle"), Tr("StoreModalAlertSuccessGoldPurchaseText"),
                         Tr("AcceptButton"), {}, Owned([this](int) { HeaderScript->GoldAnimation(); }),
                         ModalSetController.Get(), true);
}

void StoreScript::DailyDealSelected(const DealPtr& deal) {
  HideNotices();
  switch (deal->DealType) {
    case DealType::ad:
      // Nothing is delivered yet: the callback does that. It holds its own copy of the pointer,
      // which keeps the deal alive even if its tile goes first.
      WatchVideo(*this, {"Purchase-DailyDeal-Ad", &core::Progress::TotalDailyDealsPurchasedAd},
                 [this, deal] { Deliver(deal); });
      return;
    case DealType::soft:
      if (!TakeGold(deal->Cost)) return;
      AnalyticsController::CountAndSend("Purchase-DailyDeal-Gold", Record().TotalDailyDealsPurchasedGold);
      Deliver(deal);
      return;
    case DealType::hard:
      if (!TakeDiamonds(deal->Cost)) return;
      AnalyticsController::CountAndSend("Diamonds-Used-DailyDeals", Record().TotalDiamondsUsedToBuyDailyDeals,
                                        deal->Cost);
      AnalyticsController::CountAndSend("Purchase-DailyDeal-Diamonds", Record().TotalDailyDealsPurchasedDiamonds);
      Deliver(deal);
      return;
  }
}

// The card is the player's in the same step as the payment: its panel, a frame or more later, only shows it.
void StoreScript::Deliver(const DealPtr& deal) {
  // Set before the refresh below, which reads it to put an empty place where the deal was.
  deal->Purchased = true;
  auto rewards = frontend::CreditDailyDeal(*deal);
  core::Scenes().LoadModalSetAdditive(
      [rewards = std::move(rewards)](frontend::ModalSetController& modals) { modals.ShowRewards(rewards); });
  // Must come last: `deal` may refer to the pointer inside the pressed tile, and this destroys the
  // tiles.
  RefreshDailyDeals();
}

}  // namespace economy
