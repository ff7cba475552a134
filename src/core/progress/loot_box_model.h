// One slot of the warehouse: a supply box with its unlock timer, or the placeholder of an empty slot.
//
// Times are seconds on the box clock. Nothing here saves the record but ShownSize. A box's size is drawn when it is
// first needed, which is why so few of its queries are const.
#pragma once

#include <string>

#include "core/progress/progress_enums.h"
#include "core/progress/saved_form_fwd.h"

namespace core {

class LootBoxModel {
 public:
  bool placeholder = true;
  bool tutorial = false;   // the player's first box; always small
  double totalTime = 0;    // 0 until TotalTime has worked it out
  double TimeStarted = 0;  // 0 while locked
  LootBoxSizeType lootBoxSize = LootBoxSizeType::None;

  // The box clock counts from 1970-01-01 08:00 UTC. Saved boxes depend on that origin.
  static double CurrentTimeInSeconds();

  LootBoxSizeType LootBoxSize();
  // The size for a screen that shows the box as the player's: drawn there when it has none yet, and then saved at once,
  // so that a game stopped while it shows keeps that size. Needs a loaded record.
  LootBoxSizeType ShownSize();
  std::string LootBoxSizeString();

  double TotalTime();
  // Both are 0 while the box is locked.
  double FinishTime();
  double TimeRemain();

  // The unlock has not been started.
  bool Locked() const;
  bool ReadyToOpen();

  // Diamonds to open it now.
  int HardCurrencyPriceForForceOpen();

  // Starts the timer.
  void Unlock();
  // Takes a rewarded video's worth off the timer.
  void DiscountTime();

  // The quantity formulas of what a box of this size holds.
  std::string SoftCurrencyBoxQuantity();
  std::string HardCurrencyBoxQuantity();
  std::string DisposableSpecialCardBoxQuantity();
  std::string SpecialCardBoxQuantity();

 private:
  friend struct SavedForm<LootBoxModel>;

  double _discountedTime = 0;
};

}  // namespace core
