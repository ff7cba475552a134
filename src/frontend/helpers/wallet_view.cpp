/*
 * Each counter polls one balance of the current record and rewrites its text only when the number
 * differs from the one shown. The record is fetched anew each time, because a reset replaces it.
 */
#include "frontend/helpers/wallet_view.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

class BalanceView : public Component {
 public:
  BalanceView(Text& number, int64_t core::Progress::*balance) : _number(number), _balance(balance) {}

 private:
  // Fills the number in before the first regular update.
  void Start() override { Update(); }

  void Update() override {
    // The record is gone for a frame when the game is reset.
    const core::Progress* record = core::Status().currentProgress();
    if (!record || _shown == record->*_balance) return;
    // Nothing has been shown before the first value, so that one appears without a jump. A jump
    // still running is left to finish, so quick changes do not pile up on the scale.
    if (_shown && !_jump.IsActive()) _jump = Play(PunchScale(*Object().Parent(), 0.12f, 0.4f).RealTime());
    _shown = record->*_balance;
    _number.Value = look::Grouped(*_shown);
  }

  Text& _number;
  int64_t core::Progress::*_balance;
  std::optional<int64_t> _shown;
  TweenHandle _jump;
};

// The member pointer picks the balance, so one component serves both currencies.
void AddBalance(GameObject& row, float weight, Picture icon, int64_t core::Progress::*balance) {
  Text& number = look::Counter(row, Grow(weight, 62), std::move(icon));
  number.Object().Add<BalanceView>(number, balance);
}

}  // namespace

void AddWallet(GameObject& row) {
  AddBalance(row, 5, "icons/gold", &core::Progress::TotalGoldAmount);
  AddBalance(row, 4, "icons/diamond", &core::Progress::totalDiamondAmount);
}

}  // namespace frontend
