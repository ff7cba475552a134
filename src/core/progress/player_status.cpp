/*
 * Keeps the loaded record and the totals of one run, and decides when the record is written. Both
 * ways of loading end in Take, which swaps the record in, applies its settings and marks it for
 * saving. The timer, a pause or a quit calls InvokedSaveMethod, which acts only while _shouldSave
 * is set. GetBonusShipIndex remembers a ship; CheckBonusShip turns that into the multiplier which
 * AddWithBonus applies to gold and points.
 */
#include "core/progress/player_status.h"

#include <algorithm>
#include <numeric>
#include "action/ship/player_controller.h"

#include "action/pad/canvas_cards_controller.h"
#include "core/audio/mixer_controller.h"
#include "core/hub/game.h"
#include "core/progress/display_settings.h"
#include "core/progress/energy_controller.h"
#include "core/save/migration_controller.h"
#include "core/save/save_controller.h"
#include "economy/quests/challenge_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "frontend/story/mission.h"
#include "online/analytics/analytics_controller.h"

namespace core {
namespace {

constexpr float AutosaveSeconds = 5;

void AddAboveZero(int64_t& total, int64_t amount) { total = std::max<int64_t>(total + amount, 0); }

// None when no weight is above 0.
std::optional<int> GetRandomWeightedIndex(const std::vector<int>& weights) {
  // With weights 3 and 5, ticket 4 leaves 1 after the first and -4 after the second, so index 1 is
  // returned. A weight of 0 is never picked.
  int ticket = engine::Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  for (int index = 0; index < std::ssize(weights); ++index) {
    ticket -= weights[index];
    if (ticket < 0) return index;
  }
  return std::nullopt;
}

}  // namespace

void PlayerStatus::Start() {
  InvokeRepeating(
      0, AutosaveSeconds, [this] { InvokedSaveMethod(); }, engine::Clock::Real);
}

void PlayerStatus::OnApplicationPause(bool paused) {
  if (paused) InvokedSaveMethod();
}

void PlayerStatus::OnApplicationQuit() { InvokedSaveMethod(); }

void PlayerStatus::LoadPersistedProgress(std::shared_ptr<Progress> progress) {
  engine::Log("[Save]starting LoadPersistedProgress");
  if (!progress) {
    engine::Log("[Save]progress == null, loading defaults");
    LoadDefaults();
    return;
  }
  // Migration comes before Take, which already reads the record's language and ships. Take also
  // marks the record, so the migrated form and the cleared token go out with the next save.
  MigrationController::PerformMigration(*progress);
  progress->AppleIdentityToken.clear();
  Take(std::move(progress));
  engine::Log("[Save]progress != null");
}

void PlayerStatus::LoadDefaults() {
  auto progress = std::make_shared<Progress>();
  progress->LoadDefaults();
  Take(std::move(progress));
}

// The record goes in first because later steps read it. The ship index and the remembered bonus
// ship refer to the previous record's AllShips, so neither may survive.
void PlayerStatus::Take(std::shared_ptr<Progress> progress) {
  _currentProgress = std::move(progress);
  I18nManager::Instance().SetLocale(_currentProgress->Language);
  CurrentShipIndex = 0;
  _lastBonusShipIndex.reset();
  ResetCurrentActionLoopStatus();
  EnergyController::RecalculateEnergyAllShips();
  Hub().MixerController->UpdateMixerSettings();
  ApplyCurrentFrameRate();
  ApplyCurrentQualityLevel();
  FixExperienceAllShips();
  economy::ChallengeController::RefreshArchievements();
  _shouldSave = true;
}

void PlayerStatus::ResetApp() { _currentProgress.reset(); }

void PlayerStatus::PersistCurrentProgress(bool forced) {
  if (!forced || !Save()) _shouldSave = true;
}

// A flag left set after ResetApp has no effect without a record. A failed save keeps the flag set,
// so the next call tries again.
void PlayerStatus::InvokedSaveMethod() {
  if (!_shouldSave || !_currentProgress) return;
  online::AnalyticsController::UpdateFirebaseProperties();
  _shouldSave = !Save();
}

bool PlayerStatus::Save() { return _currentProgress && Hub().SaveController->Save(*_currentProgress); }

void PlayerStatus::FixExperienceAllShips() {
  for (const auto& ship : _currentProgress->AllShips) ship->FixExperience();
}

void PlayerStatus::ResetCurrentActionLoopStatus() {
  // This clears the bonus multiplier too, so CheckBonusShip has to come afterwards.
  _run = {};
  CurrentActionLoopActions = 0;
}

// The factors multiply: 10 gold with a ship multiplier of 2, a combo of 3 and a bonus of 2 counts
// as 120.
int64_t PlayerStatus::AddCurrentActionLoopGoldAmount(int64_t amount, int comboMultiplier) {
  if (const auto ship = Hub().PlayerController()) amount *= std::max<int64_t>(ship->SpecialGoldMultiplier(), 1);
  return AddWithBonus(_run.Gold, amount * comboMultiplier);
}

int64_t PlayerStatus::AddCurrentActionLoopPointsAmount(int64_t amount, int comboMultiplier) {
  return AddWithBonus(_run.Xp, amount * comboMultiplier);
}

// A multiplier of 0 means no bonus and is raised to 1, or it would wipe out the amount. The result
// is the multiplied amount even where the total stopped at 0.
int64_t PlayerStatus::AddWithBonus(int64_t& total, int64_t amount) {
  amount *= std::max(_run.BonusShipMultiplier, 1);
  AddAboveZero(total, amount);
  if (auto pad = Hub().CanvasCardsController()) pad->UpdateCanvasCardsUI();
  return amount;
}

void PlayerStatus::AddCurrentActionLoopDiamondAmount(int64_t amount) { AddAboveZero(_run.Diamonds, amount); }

void PlayerStatus::AddCurrentActionLoopLootBoxAmount(int64_t amount) { AddAboveZero(_run.LootBoxes, amount); }

void PlayerStatus::ResetComboMultiplier() {
  if (auto ship = Hub().PlayerController()) ship->SetComboMultiplier(1);
}

std::optional<int> PlayerStatus::GetBonusShipIndex(const frontend::Mission& mission) {
  if (std::ssize(_currentProgress->AllShips) < Constants::BONUS_MIN_SHIPS) {
    engine::Log("Not enought ships for Bonus ship");
    return _lastBonusShipIndex = std::nullopt;
  }
  if (const auto goalShip = mission.GetShipIndex()) {
    engine::Log("Mission with goal ship index: {}", *goalShip);
    return _lastBonusShipIndex = goalShip;
  }
  _lastBonusShipIndex = GetRandomWeightedIndex(BonusShipWeights(mission.EnergyCost));
  engine::Log("index weighted: {}", _lastBonusShipIndex ? std::to_string(*_lastBonusShipIndex) : "");
  return _lastBonusShipIndex;
}

// Weights keep the order of AllShips, since the drawn index points into it. With levels 5 and 3,
// energies 2 and 6 and a cost of 1, the weights are 0+0+1=1 and 2+4+1=7. The cost gives the
// highest-level, emptiest ship a chance too.
std::vector<int> PlayerStatus::BonusShipWeights(int energyCost) const {
  int maxLevel = 0;
  int minEnergy = Constants::PLAYER_SHIP_ENERGY_MAX;
  for (const auto& ship : _currentProgress->AllShips) {
    maxLevel = std::max(maxLevel, ship->Level);
    minEnergy = std::min(minEnergy, ship->Energy->CurrentEnergy());
  }
  engine::Log("maxlevel: {} minenergy: {}", maxLevel, minEnergy);

  std::vector<int> weights;
  for (const auto& ship : _currentProgress->AllShips) {
    const int forLevel = maxLevel - ship->Level;
    const int forEnergy = ship->Energy->CurrentEnergy() - minEnergy;
    const int weight = forLevel + forEnergy + energyCost;
    engine::Log("ShipIndex: {} level: {} weightlv: {} weightEng: {} totalw: {}", weights.size(), ship->Level, forLevel,
                forEnergy, weight);
    weights.push_back(weight);
  }
  return weights;
}

void PlayerStatus::CheckBonusShip(int shipIndex) {
  _run.BonusShipMultiplier = _lastBonusShipIndex == shipIndex ? Constants::BONUS_SHIP_MULTIPLIER : 0;
}

}  // namespace core
