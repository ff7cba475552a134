/*
 * Keeps a running total of the gold and diamonds whose panels are pending, and a flag on each
 * modal that tells whether its amount is in that total.
 */
#include "core/progress/unshown_rewards.h"

#include <algorithm>
#include <utility>

#include "core/progress/reward_queue.h"
#include "engine/base/shutdown.h"

namespace core {
namespace {

UnshownAmounts unshown;
const engine::OnShutdown forgetUnshown(ForgetUnshown);

std::int64_t* Counter(ModalType type) {
  if (type == ModalType::Gold) return &unshown.Gold;
  if (type == ModalType::Diamond) return &unshown.Diamonds;
  return nullptr;
}

}  // namespace

const UnshownAmounts& Unshown() { return unshown; }

void HoldBackUntilShown(RewardQueue& rewards) {
  for (ModalStruct& modal : rewards.Modals) {
    std::int64_t* counter = Counter(modal.modalType);
    // The flag lets the same queue be passed again after it has grown, without counting a modal
    // twice.
    if (!counter || modal.heldBack) continue;
    modal.heldBack = true;
    *counter += modal.amount;
  }
}

void MarkShown(ModalStruct& modal) {
  if (!std::exchange(modal.heldBack, false)) return;
  std::int64_t& counter = *Counter(modal.modalType);
  // After ForgetUnshown a modal may still carry its flag; the floor then keeps the total at zero
  // instead of below it.
  counter = std::max<std::int64_t>(0, counter - modal.amount);
}

void ForgetUnshown() { unshown = {}; }

}  // namespace core
