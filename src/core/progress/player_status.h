// Owns, on the hub, the loaded record, the choice of ship and the totals of the run under way.
//
// The record is saved every few seconds while it has changes, on going to the background and on quitting.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/progress/progress.h"
#include "engine/scene/component.h"

namespace frontend {
class Mission;
}

namespace core {

class PlayerStatus : public engine::Component {
 public:
  int CurrentShipIndex = 0;          // into Progress::AllShips; not saved
  int CurrentActionLoopActions = 0;  // combos played in this run

  // Null until the first load completes, and between ResetApp and the next load.
  Progress* currentProgress() const { return _currentProgress.get(); }

  const std::shared_ptr<ShipModel>& CurrentShip() const { return _currentProgress->AllShips.at(CurrentShipIndex); }
  // Null when no ship of that type is owned.
  std::shared_ptr<ShipModel> GetShip(ShipType type) const { return _currentProgress->GetShip(type); }

  // Migrates the record, makes it the current one and applies its settings. Null starts a new player.
  void LoadPersistedProgress(std::shared_ptr<Progress> progress);
  void LoadDefaults();
  // Forgets the record without saving it.
  void ResetApp();

  // Call after every change of the record. Forced saves at once; otherwise the next autosave does.
  void PersistCurrentProgress(bool forced = false);

  void FixExperienceAllShips();

  // The run's totals. They last from the start of one run to the start of the next, and never fall below 0.
  void ResetCurrentActionLoopStatus();
  int64_t CurrentActionLoopGoldAmount() const { return _run.Gold; }
  int64_t CurrentActionLoopDiamondAmount() const { return _run.Diamonds; }
  int64_t CurrentActionLoopLootBoxAmount() const { return _run.LootBoxes; }
  int64_t CurrentActionLoopXpAmount() const { return _run.Xp; }
  // 0 unless the run is flown with the bonus ship.
  int CurrentActionLoopBonusShipMultiplier() const { return _run.BonusShipMultiplier; }

  // Both return the amount after all multipliers.
  int64_t AddCurrentActionLoopGoldAmount(int64_t amount, int comboMultiplier);
  int64_t AddCurrentActionLoopPointsAmount(int64_t amount, int comboMultiplier);
  void AddCurrentActionLoopDiamondAmount(int64_t amount);
  void AddCurrentActionLoopLootBoxAmount(int64_t amount);

  void ResetComboMultiplier();

  // Picks and remembers the ship that earns double in this mission: the one a goal asks for, else a draw that favours
  // low levels and full tanks. None with a single ship.
  std::optional<int> GetBonusShipIndex(const frontend::Mission& mission);
  // Gives the run its bonus when that ship flies it. Call after the run's totals were reset.
  void CheckBonusShip(int shipIndex);

 private:
  struct RunTotals {
    int64_t Gold = 0;
    int64_t Diamonds = 0;
    int64_t LootBoxes = 0;
    int64_t Xp = 0;
    int BonusShipMultiplier = 0;
  };

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Take(std::shared_ptr<Progress> progress);
  void InvokedSaveMethod();
  bool Save();
  int64_t AddWithBonus(int64_t& total, int64_t amount);
  std::vector<int> BonusShipWeights(int energyCost) const;

  std::shared_ptr<Progress> _currentProgress;
  bool _shouldSave = false;
  RunTotals _run;
  std::optional<int> _lastBonusShipIndex;
};

}  // namespace core
