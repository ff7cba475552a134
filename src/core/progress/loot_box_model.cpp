/*
 * Settles a loot box's size and opening time on first need and derives its state from them. The
 * size picks the duration and the reward amounts, so asking for any of these may first raffle a
 * size. Unlock stamps the start, discounts move the finish earlier, and the remaining time is
 * computed from the clock on each call.
 */
#include "core/progress/loot_box_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/hub/game.h"
#include "core/text/i18n_manager.h"
#include "core/tuning/constants.h"
#include "core/tuning/remote_variables.h"
#include "economy/raffles/raffle_controller.h"
#include "engine/time/time.h"

namespace core {
namespace {

constexpr double SecondsPerMinute = 60;
// TimeStarted counts seconds from this origin, so moving it would shift the finish of boxes
// already started.
constexpr engine::DateTime BoxClockOrigin{std::chrono::hours(8)};

template <class T>
T BySize(LootBoxSizeType size, const T& small, const T& medium, const T& big) {
  switch (size) {
    case LootBoxSizeType::Small: return small;
    case LootBoxSizeType::Medium: return medium;
    case LootBoxSizeType::Big: return big;
    // A box still without a size gets a zero or an empty string.
    default: return {};
  }
}

}  // namespace

double LootBoxModel::CurrentTimeInSeconds() { return engine::ToSeconds(engine::Time::UtcNow() - BoxClockOrigin); }

LootBoxSizeType LootBoxModel::LootBoxSize() {
  if (lootBoxSize == LootBoxSizeType::None) {
    lootBoxSize = tutorial ? LootBoxSizeType::Small : economy::RaffleController::RaffleLootBoxSize();
  }
  return lootBoxSize;
}

LootBoxSizeType LootBoxModel::ShownSize() {
  if (lootBoxSize != LootBoxSizeType::None) return lootBoxSize;
  // Called for its side effect of settling the size, which is then marked for saving so that the
  // box shown keeps it.
  LootBoxSize();
  PersistNow();
  return lootBoxSize;
}

std::string LootBoxModel::LootBoxSizeString() {
  // The LootBoxSize call comes first and fills the field that the text key is built from.
  return LootBoxSize() == LootBoxSizeType::None ? "" : Tr("BoxCollected" + EnumName(lootBoxSize));
}

double LootBoxModel::TotalTime() {
  // Zero means not worked out yet. A box without a size yields 0 again, so it is retried on the
  // next call.
  if (totalTime <= 0) {
    totalTime = SecondsPerMinute * BySize(LootBoxSize(), Constants::LOOTBOX_SMALL_SIZE_FORCE_OPEN_COST_MINUTES,
                                          Constants::LOOTBOX_MEDIUM_SIZE_FORCE_OPEN_COST_MINUTES,
                                          Constants::LOOTBOX_BIG_SIZE_FORCE_OPEN_COST_MINUTES);
  }
  return totalTime;
}

// Started at 1000 with a total of 600 and a discount of 120, a box finishes at 1480; at 1400, 80
// seconds remain.
double LootBoxModel::FinishTime() { return Locked() ? 0 : TimeStarted + TotalTime() - _discountedTime; }

double LootBoxModel::TimeRemain() { return std::max(FinishTime() - CurrentTimeInSeconds(), 0.0); }

bool LootBoxModel::Locked() const { return TimeStarted == 0; }

// A locked box also has no time remaining, so Locked has to be tested as well.
bool LootBoxModel::ReadyToOpen() { return !Locked() && TimeRemain() <= 0; }

int LootBoxModel::HardCurrencyPriceForForceOpen() {
  // With no time remaining, as in a box not started yet, the price covers the full duration.
  const double seconds = TimeRemain() > 0 ? TimeRemain() : TotalTime();
  // A started unit costs a whole one: if a unit were 10 minutes, 601 seconds would cost 2.
  const double price =
      std::ceil(seconds / (Constants::LOOTBOX_FORCE_OPEN_TIME_HARD_CURRENCY_MINUTES * SecondsPerMinute));
  // Capped before the cast, because converting a double beyond the range of int is undefined.
  return static_cast<int>(std::min<double>(price, std::numeric_limits<int>::max()));
}

void LootBoxModel::Unlock() { TimeStarted = CurrentTimeInSeconds(); }

void LootBoxModel::DiscountTime() {
  // Discounts add up across calls and may exceed the time left; TimeRemain then stops at 0.
  _discountedTime += Constants::LOOTBOX_DISCOUNT_TIME_VIEW_AD_MINUTES * SecondsPerMinute;
}

std::string LootBoxModel::SoftCurrencyBoxQuantity() {
  // The amounts are looked up on each call and not kept in the box, so it follows the current
  // remote values.
  return BySize(LootBoxSize(), RemoteVariables::SoftCurrencySmallBoxQuantity,
                RemoteVariables::SoftCurrencyMediumBoxQuantity, RemoteVariables::SoftCurrencyBigBoxQuantity);
}

std::string LootBoxModel::HardCurrencyBoxQuantity() {
  return BySize(LootBoxSize(), RemoteVariables::HardCurrencySmallBoxQuantity,
                RemoteVariables::HardCurrencyMediumBoxQuantity, RemoteVariables::HardCurrencyBigBoxQuantity);
}

std::string LootBoxModel::DisposableSpecialCardBoxQuantity() {
  return BySize(LootBoxSize(), RemoteVariables::DisposableSpecialCardSmallBoxQuantity,
                RemoteVariables::DisposableSpecialCardMediumBoxQuantity,
                RemoteVariables::DisposableSpecialCardBigBoxQuantity);
}

std::string LootBoxModel::SpecialCardBoxQuantity() {
  return BySize(LootBoxSize(), RemoteVariables::SpecialCardSmallBoxQuantity,
                RemoteVariables::SpecialCardMediumBoxQuantity, RemoteVariables::SpecialCardBigBoxQuantity);
}

}  // namespace core
