/*
 * Shows one box in a modal and carries out what its buttons offer. ViewLootBox stores the box and
 * the warehouse, fills in the contents and picks a view from the box's state; ShowView then sets
 * up the buttons and timer for that view. The second button acts on the stored view, so it does
 * what its label says. Every way of closing goes through CloseButtonAction, which brings the
 * warehouse back.
 */
#include "economy/boxes/open_loot_box_script.h"

#include "core/hub/game.h"
#include "core/progress/countdown_text.h"
#include "core/progress/player_status.h"
#include "core/progress/progress.h"
#include "core/tuning/formula_parser.h"
#include "economy/boxes/warehouse_controller.h"
#include "economy/offers/payments.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "online/analytics/analytics_controller.h"

namespace economy {
namespace {

using core::Tr;

// Serves the texts only; the time actually taken off is up to DiscountTime.
constexpr int MinutesPerVideo = core::Constants::LOOTBOX_DISCOUNT_TIME_VIEW_AD_MINUTES;

}  // namespace

void OpenLootBoxScript::ViewLootBox(LootBoxPtr box, WarehouseController& warehouseController) {
  _lootBox = std::move(box);
  _warehouseController = warehouseController;

  const auto range = core::FormulaParser::ConvertQuantityFormulaPrintable;
  TitleText->Value = Tr("ModalOpenLootBoxTitle", engine::ToUpper(_lootBox->LootBoxSizeString()));
  GoldAmountText->Value = range(_lootBox->SoftCurrencyBoxQuantity());
  DiamondsAmountText->Value = range(_lootBox->HardCurrencyBoxQuantity());
  DisposableSpecialCardsAmountText->Value = range(_lootBox->DisposableSpecialCardBoxQuantity());
  SpecialCardsAmountText->Value = range(_lootBox->SpecialCardBoxQuantity());
  ContentMesh->Show(_lootBox->LootBoxSize());

  // The raffle may be absent, hence the null check below.
  auto* raffle = engine::Find<RaffleLootBoxScript>(RaffleLootBoxScript::HomeObjectName);
  if (raffle && _lootBox->tutorial) raffle->TutTex->SetActive(false);
  ShowView(ChooseView());
  SetActive(true);
}

// The tutorial is tested first and so wins over the state of the box. A locked box is Queued while
// another one is in progress, and can then be paid for but not unlocked.
OpenLootBoxScript::View OpenLootBoxScript::ChooseView() const {
  if (_lootBox->tutorial) return View::Tutorial;
  if (_lootBox->Locked()) return core::Record().LootBoxInProgress() ? View::Queued : View::Locked;
  return _lootBox->ReadyToOpen() ? View::Ready : View::Unlocking;
}

void OpenLootBoxScript::ShowView(View view) {
  _view = view;
  // Clears what the former view left behind: its repeating timer and the video offer. The
  // Unlocking view sets up both again, so a move from Unlocking to Ready ends the ticks.
  CancelInvoke();
  FirstButtonObject->Withdraw();
  TimerObject->SetActive(view == View::Queued || view == View::Unlocking);
  TutorialPointer->SetActive(view == View::Tutorial);
  CloseButton->SetActive(view != View::Tutorial);
  if (view == View::Tutorial || view == View::Ready) ContentMesh->Rattle();

  const std::string price = std::to_string(_lootBox->HardCurrencyPriceForForceOpen());
  switch (view) {
    case View::Tutorial: ShowSecondButton("FreeText", "0", true); return;
    case View::Locked: ShowSecondButton("WareHouseBoxUnlock", UnlockDurationText(*_lootBox), false); return;
    case View::Ready: ShowSecondButton("WareHouseBoxOpen", "0H", false); return;
    case View::Queued:
      TimerText->Value = Tr("WareHouseBoxLockedAlertText");
      ShowSecondButton("WareHouseBoxOpenNow", price, true);
      return;
    case View::Unlocking:
      FirstButtonObject->ViewAdButton->Label->Value = Tr("WareHouseBoxSkipButtonText", MinutesPerVideo);
      FirstButtonObject->Offer();
      // Begins without delay, so the remaining time replaces the old text at once, then repeats
      // every second until CancelInvoke.
      InvokeRepeating(0, 1, std::bind_front(&OpenLootBoxScript::UpdateTimer, this), engine::Clock::Real);
      ShowSecondButton("WareHouseBoxOpenNow", price, true);
      return;
  }
}

void OpenLootBoxScript::ShowSecondButton(std::string_view key, std::string amount, bool inDiamonds) {
  SecondButtonText->Value = Tr(key);
  SecondButtonAmountText->Value = std::move(amount);
  SecondButtonDiamondIconObject->SetActive(inDiamonds);
}

void OpenLootBoxScript::UpdateTimer() {
  TimerText->Value = Tr("WareHouseBoxTimerText", core::HoursMinutesSeconds(_lootBox->TimeRemain()));
  // ShowView cancels the repetition that called this, so the switch to Ready happens once.
  if (_lootBox->ReadyToOpen()) ShowView(View::Ready);
}

void OpenLootBoxScript::FirstButtonAction() {
  WatchVideo(*this, {"Ads-OpenBox", &core::Progress::TotalAdsOpenBoxAccumulated}, [this] {
    _lootBox->DiscountTime();
    // The video is watched: its half hour is kept at once.
    core::PersistNow();
    CloseButtonAction(true);
    // The confirmation goes to the warehouse's modal set, since this modal has just been closed.
    ConfirmVideo(Tr("ModalAlertSeenAdBoxText", MinutesPerVideo), _warehouseController->HomeModalSet.Get());
  });
}

void OpenLootBoxScript::SecondButtonAction() {
  switch (_view) {
    case View::Tutorial:
      online::AnalyticsController::SendSimpleCustomEventToBothServices("BoxTutStep2");
      Open();
      return;
    case View::Ready: Open(); return;
    case View::Queued:
    case View::Unlocking: Pay(); return;
    case View::Locked:
      _lootBox->Unlock();
      // The started unlock is saved before the modal closes.
      core::PersistNow();
      CloseButtonAction(true);
      return;
  }
}

void OpenLootBoxScript::Pay() {
  // The box may have turned ready since the timer last looked.
  if (_lootBox->ReadyToOpen() || PayDiamonds(_lootBox->HardCurrencyPriceForForceOpen(), _view == View::Unlocking))
    Open();
}

void OpenLootBoxScript::Open() {
  _warehouseController->OpenLootBox(_lootBox);
  // Forced, because a tutorial box would otherwise keep the modal open.
  CloseButtonAction(true);
}

void OpenLootBoxScript::CloseButtonAction(bool force) {
  if (_lootBox->tutorial && !force) return;
  // Without this the timer could go on updating a modal that is closed.
  CancelInvoke();
  SetActive(false);
  _warehouseController->SetActive(true);
}

}  // namespace economy
