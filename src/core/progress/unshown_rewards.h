// Gold and diamonds that are already the player's while their reward panels are still to come, such as the reward of a
// level gained on a result screen, which the level's own screen shows later.
//
// The counters of the balance leave them out until their panel shows, so that no amount is counted before the player
// is told of it. This is display only: the record holds them, and is saved with them, from the moment they are
// credited. Main thread only.
#pragma once

#include <cstdint>

namespace core {

struct ModalStruct;
struct RewardQueue;

struct UnshownAmounts {
  std::int64_t Gold = 0;
  std::int64_t Diamonds = 0;
};

const UnshownAmounts& Unshown();
// The queue's gold and diamonds are held back until their panels show.
void HoldBackUntilShown(RewardQueue& rewards);
// As the panel shows.
void MarkShown(ModalStruct& modal);
// Once no panel of what is held back can come any more.
void ForgetUnshown();

}  // namespace core
