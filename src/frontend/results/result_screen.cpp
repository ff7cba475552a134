/*
 * Credits a finished run to the player's record, shows its totals and handles the doublers.
 * SettleRun comes first: it sets `_ship`, which the later steps dereference, and starts `_due`,
 * which collects boxes and raised levels until ContinueNextScene hands it on. The amounts are read
 * from the run's counters in Status(), which this code leaves as they are, so a doubler can credit
 * the same amount again. Each doubling is credited at most once, however often its methods are
 * called.
 */
#include "frontend/results/result_screen.h"

#include "core/audio/sound_fx_manager.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/unshown_rewards.h"
#include "economy/offers/multiplier_scripts.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "economy/raffles/raised_levels_script.h"
#include "engine/tween/tweens.h"
#include "online/video/monetization_controller.h"

namespace frontend {
namespace {

using core::Status;
using core::XpProgressionStatusStruct;

constexpr float DoubledTotalDelay = 0.5f;

}  // namespace

XpProgressionStatusStruct ResultScreen::SettleRun(std::int64_t bonusXp) {
  // Comes before AddExperience, which holds back the rewards of this run; forgetting later would
  // drop those as well.
  core::ForgetUnshown();
  core::Hub().MonetizationController->PrepareVideo();
  _ship = Status().CurrentShip();
  _due.RaisedLevelsShipType = _ship->Type;
  _due.SuppliesRecovered = Status().CurrentActionLoopLootBoxAmount();
  // Each pass stores one box and keeps the result, so RecoveredBoxes gains as many entries as
  // SuppliesRecovered counts.
  for (std::int64_t box = 0; box < _due.SuppliesRecovered; ++box) {
    _due.RecoveredBoxes.push_back(economy::RaffleLootBoxScript::StoreRecoveredBox());
  }
  core::Record().TotalGoldAmount += Status().CurrentActionLoopGoldAmount();
  core::Record().totalDiamondAmount += Status().CurrentActionLoopDiamondAmount();
  // The bonus joins the run's experience in one gain: 120 from the run and a bonus of 50 move the
  // bar by 170, while the total on the screen still reads 120.
  return AddExperience(Status().CurrentActionLoopXpAmount() + bonusXp);
}

void ResultScreen::KeepSettlement() { core::PersistNow(); }

// The status is worked out from the ship as it stands, before the fields below change. A second
// call, for the doubler, therefore starts from where the first one ended.
XpProgressionStatusStruct ResultScreen::AddExperience(std::int64_t xp) {
  const auto status = XpProgressionStatusStruct::StatusStructWithData(*_ship, xp);
  // The percent is measured against the level's threshold, so the level comes first.
  _ship->Level = status.CurrentlevelStatus.Level;
  _ship->Experience = status.CurrentlevelStatus.XpPoints;
  _ship->UpdatePercent();
  // Both lists grow in step, so one index means the same level in each. The doubler's levels are
  // appended after those of the run.
  for (const std::string& level : status.RaisedLevels) {
    _due.RaisedLevels.push_back(level);
    _due.RaisedLevelRewards.push_back(economy::RaisedLevelsScript::CreditLevel(level, _ship));
    core::HoldBackUntilShown(_due.RaisedLevelRewards.back());
  }
  core::Persist();
  return status;
}

// The amounts are the run's own; neither a bonus nor a doubling is part of them.
platform::AnalyticsParameters ResultScreen::RunParameters() {
  return {{"XP", Status().CurrentActionLoopXpAmount()},
          {"Gold", Status().CurrentActionLoopGoldAmount()},
          {"CollectedBoxes", Status().CurrentActionLoopLootBoxAmount()},
          {"CollectedDiamonds", Status().CurrentActionLoopDiamondAmount()},
          {"Ads", core::Hub().MonetizationController->SeenAds},
          {"UsedDiamonds", core::Hub().MonetizationController->DiamondsUsed}};
}

void ResultScreen::ShowTotals(const XpProgressionStatusStruct& xpStatus) {
  CollectedTitleText->Value = core::Tr("CollectedText");
  TotalXPNumberText->Value = std::to_string(Status().CurrentActionLoopXpAmount());
  TotalGoldNumberText->Value = std::to_string(Status().CurrentActionLoopGoldAmount());
  TotalDiamondNumberText->Value = std::to_string(Status().CurrentActionLoopDiamondAmount());
  TotalBoxNumberText->Value = std::to_string(Status().CurrentActionLoopLootBoxAmount());
  XpMultiplierButtonText->Value = GoldMultiplierButtonText->Value = core::Tr("DoubleButton");
  ButtonLabelText->Value = core::Tr("ContinueButton");
  ShowShip(xpStatus);
  CheckMultiplier();
}

void ResultScreen::ShowShip(const XpProgressionStatusStruct& xpStatus) {
  ProgressBar->SetupView(xpStatus);
  // The ship already has its new level here, while the bar still stands at the share from before
  // the gain.
  ShipIDAndInfoText->Value = core::Tr(_typeAndLevelKey, _ship->TypeName(), _ship->Level);
}

// Each doubler needs both the controller's consent and an amount above zero. ShowDoubled asks
// again, so that the buttons follow the controller's answer after a doubling.
void ResultScreen::CheckMultiplier() {
  const bool offered = core::Hub().MonetizationController->CanShowEndActionLoopMultipliersButtons();
  XpMultiplierButtonVisuals->SetActive(offered && Status().CurrentActionLoopXpAmount() > 0);
  GoldMultiplierButtonVisuals->SetActive(offered && Status().CurrentActionLoopGoldAmount() > 0);
}

void ResultScreen::XpMultiplierButtonAction() {
  core::Scenes().LoadXpMultiplier(Owned([this](economy::XPMultiplierScript& doubler) { doubler.ResultScreen = this; }));
}

void ResultScreen::GoldMultiplierButtonAction() {
  core::Scenes().LoadGoldMultiplier(
      Owned([this](economy::GoldMultiplierScript& doubler) { doubler.ResultScreen = this; }));
}

void ResultScreen::CreditXpDoubling() {
  // The stored status is also the flag: once it is set, a further call credits nothing.
  if (_doubledXp) return;
  _doubledXp = AddExperience(Status().CurrentActionLoopXpAmount());
  KeepSettlement();
}

void ResultScreen::CreditGoldDoubling() {
  // The exchange sets the flag and returns its old value, so only the first call gets past this
  // line.
  if (std::exchange(_goldDoubled, true)) return;
  core::Record().TotalGoldAmount += Status().CurrentActionLoopGoldAmount();
  KeepSettlement();
}

void ResultScreen::XpMultiplierApplied() {
  // Also makes sure that `_doubledXp` holds a value before it is dereferenced below.
  CreditXpDoubling();
  ShowShip(*_doubledXp);
  ProgressBar->PointsAnimation();
  ShowDoubled(*TotalXPNumberText, Status().CurrentActionLoopXpAmount());
}

void ResultScreen::GoldMultiplierApplied() {
  CreditGoldDoubling();
  ShowDoubled(*TotalGoldNumberText, Status().CurrentActionLoopGoldAmount());
}

void ResultScreen::ShowDoubled(engine::Text& total, std::int64_t runAmount) {
  CheckMultiplier();
  const auto reveal = [&total, runAmount] {
    // Worked out from the run's amount, not from the text on the screen: a run of 350 shows 700
    // however often this plays.
    total.Value = std::to_string(2 * runAmount);
    core::SoundFxManager::PlayClip("sounds/FX/Reward");
  };
  total.Play(
      engine::Sequence().Wait(DoubledTotalDelay).Call(reveal).Then(engine::PunchScale(total, 0.2f, 1)).RealTime());
}

void ResultScreen::ContinueNextScene() {
  // Handed over before the transition starts, because Continue runs from its callback, which
  // captures nothing of this screen.
  core::Scenes().CurrentContinueStruct = _due;
  core::Transitions().NewTransitionIn([] { core::Scenes().Continue(); });
}

}  // namespace frontend
