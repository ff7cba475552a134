/*
 * Takes payment in diamonds from the player's record or by way of a rewarded video. PayDiamonds
 * adds haptics and a way to the store to SpendDiamonds, and ConfirmVideo is a separate alert that
 * WatchVideo leaves to its caller.
 */
#include "economy/offers/payments.h"

#include "core/audio/haptic_controller.h"
#include "core/flow/scene_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/store/store_script.h"
#include "online/analytics/analytics_controller.h"
#include "online/video/monetization_controller.h"

namespace economy {

using core::HapticController;
using core::Record;
using online::AnalyticsController;

bool SpendDiamonds(std::int64_t price) {
  // Exactly enough is enough: 50 diamonds pay a price of 50 and leave 0, while 49 leave the record
  // untouched.
  if (Record().totalDiamondAmount < price) return false;
  Record().totalDiamondAmount -= price;
  AnalyticsController::CountAndSend("Diamonds", Record().TotalDiamondsUsedAccumulated, price);
  return true;
}

bool PayDiamonds(std::int64_t price, bool haptics) {
  if (SpendDiamonds(price)) {
    if (haptics) HapticController::Success();
    return true;
  }
  if (haptics) HapticController::Warning();
  core::Scenes().LoadStore([](StoreScript& store) { store.ShowYouNeedMoreDiamonds(); });
  return false;
}

void WatchVideo(const engine::Entity& owner, VideoTally tally, std::function<void()> rewarded) {
  // The tally is captured by value because the answer can come after this function has returned.
  // Counting precedes the reward, so a save made by `rewarded` includes the new count.
  core::Hub().MonetizationController->ShowRewardVideo(owner.Owned([tally, rewarded = std::move(rewarded)](bool valid) {
    if (!valid) return;
    AnalyticsController::CountAndSend(tally.Event, Record().*tally.Counter);
    rewarded();
  }));
}

void ConfirmVideo(const std::string& text, frontend::ModalSetController* modals, std::function<void()> closed) {
  HapticController::Success();
  // The index of the tapped button is dropped, as there is only one to tap. The check matters
  // because calling an empty std::function throws.
  const auto tapped = [closed = std::move(closed)](int) {
    if (closed) closed();
  };
  core::Utils::ShowAlert(core::Tr("SuccessText"), text, core::Tr("AcceptButton"), {}, tapped, modals);
}

}  // namespace economy
