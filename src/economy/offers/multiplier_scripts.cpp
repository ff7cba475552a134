/*
 * Supplies the terms of the gold and experience doublers and what happens once either is paid for.
 * The two differ only in their texts, price, video counter, overlay and the pair of result screen
 * methods they name. Offer calls Credit first, which changes the record, and then Grant, which
 * closes the overlay and shows the doubling.
 */
#include "economy/offers/multiplier_scripts.h"

#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "frontend/results/result_screen.h"
#include "online/video/monetization_controller.h"

namespace economy {

using core::Constants;
using core::Progress;

// Having a fixed price, this does not count as continuing a run: the video is offered without
// asking the run's allowance, and the payment is not reported as the run's.
GoldMultiplierScript::GoldMultiplierScript()
    : MultiplierScript({.Title = "GoldMultiplierTitle",
                        .Description = "GoldMultiplierDesc",
                        .PayLabel = "DoubleButton",
                        .VideoConfirmation = "ModalAlertSeenAdGoldText",
                        .Videos = {"Ads-GoldMultiplier", &Progress::TotalAdsGoldMultiplierAccumulated},
                        .FixedPrice = Constants::HARD_CURRENCY_COST_GOLD_MULTIPLIER},
                       core::Overlay::GoldMultiplier, &frontend::ResultScreen::CreditGoldDoubling,
                       &frontend::ResultScreen::GoldMultiplierApplied) {}

XPMultiplierScript::XPMultiplierScript()
    : MultiplierScript({.Title = "XPMultiplierTitle",
                        .Description = "XPMultiplierDesc",
                        .PayLabel = "DoubleButton",
                        .VideoConfirmation = "ModalAlertSeenAdXPText",
                        .Videos = {"Ads-XPMultiplier", &Progress::TotalAdsXPMultiplierAccumulated},
                        .FixedPrice = Constants::HARD_CURRENCY_COST_XP_MULTIPLIER},
                       core::Overlay::XpMultiplier, &frontend::ResultScreen::CreditXpDoubling,
                       &frontend::ResultScreen::XpMultiplierApplied) {}

void MultiplierScript::CloseAction() { core::Scenes().Unload(_overlay); }

// Replaces Offer::Credit together with its PersistNow, so saving is left to the result screen's
// method.
void MultiplierScript::Credit() {
  if (ResultScreen) std::invoke(_credit, *ResultScreen);
}

void MultiplierScript::ApplyMultiplier() {
  // The screen and the method are captured by value, not through `this`, because the callback
  // belongs to the unloading of the overlay this script lives in. The screen is tested there
  // again, as it may have gone meanwhile.
  core::Scenes().Unload(_overlay, [screen = ResultScreen, doubling = _doubling] {
    core::Hub().MonetizationController->EndActionLoopMultiplierUsed();
    if (screen) std::invoke(doubling, *screen);
  });
}

}  // namespace economy
