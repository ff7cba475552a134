/*
 * Upgrades a loaded record by walking through the versions in ascending order and running the step
 * listed for each, if there is one. The record's own version number advances along with the walk,
 * and each step works on what the earlier ones left behind. A step must therefore expect the
 * layout of the version just before it.
 */
#include "core/save/migration_controller.h"

#include <algorithm>
#include <map>

#include "core/progress/progress.h"
#include "engine/base/log.h"
#include "platform/storage/preference_store.h"

namespace core {
namespace {

// The count used to be of the runs that remain; now it is of those used.
void CountScrambleRunsUsed(Progress& progress) {
  progress.ScrambleTimer = {};
  // The clamp keeps the converted count between zero and the maximum even if the stored one is out
  // of range. A record that has just passed step 7 holds the maximum as remaining, which becomes
  // zero used here.
  const int remaining = std::clamp(progress.ScrambleSlots(), 0, Constants::SCRAMBLE_MAX_SLOTS);
  progress.SetScrambleSlots(Constants::SCRAMBLE_MAX_SLOTS - remaining);
}

void AddDisplaySettings(Progress& progress) {
  progress.HighFrameRate = true;
  progress.Quality = Constants::DEFAULT_QUALITY;
}

// Consent belongs to the device, not to the progress.
void MoveConsentToPreferences(Progress& progress) {
  platform::Preferences().SetInt("GDPRConsent", progress.GDPRConsent);
}

void TurnTrainingStepIntoFlags(Progress& progress) {
  const auto step = static_cast<int>(progress.CurrentTrainingStep);
  // A stored step of 3 sets the first three flags and leaves both card flags false.
  progress.TutorialComboDone = step > 0;
  progress.AvoidMissionSelectDone = step > 2;
  progress.FirstLevelsPointersDone = step > 2;
  progress.GetCardsInfo1Done = step > 3;
  progress.GetCardsInfo2Done = step > 5;
}

void GrantShipsOfFinishedChapters(Progress& progress) {
  // A type the record already owns is skipped, so a ship obtained earlier is not duplicated.
  if (progress.Chapter2Completed()) ShipModel::BuyShipMigrationEdition(ShipType::ShipTypeBomber, progress);
  if (progress.Chapter3Completed()) ShipModel::BuyShipMigrationEdition(ShipType::ShipTypeHarvester, progress);
  if (progress.Chapter4Completed()) ShipModel::BuyShipMigrationEdition(ShipType::ShipTypeScout, progress);
}

// By the version they lead to. Versions that are not listed change nothing.
const std::map<int, void (*)(Progress&)> Steps = {
    {6, [](Progress& progress) { progress.Challenges.clear(); }},
    {7, [](Progress& progress) { progress.SetScrambleSlots(Constants::SCRAMBLE_MAX_SLOTS); }},
    {8, CountScrambleRunsUsed},
    {9, [](Progress& progress) { progress.Language = "en-US"; }},
    {11, [](Progress& progress) { progress.DailyRewards = {}; }},
    {12, AddDisplaySettings},
    {13, [](Progress& progress) { progress.DailyDeals = {}; }},
    {15, MoveConsentToPreferences},
    {16, TurnTrainingStepIntoFlags},
    {17, GrantShipsOfFinishedChapters},
};

}  // namespace

void MigrationController::PerformMigration(Progress& progress) {
  engine::Log("[Migration] Savegame loaded version: {}", progress.MigratedVersion);
  // A record at version 9 starts with step 10. One at LastVersion or beyond starts just past the
  // end, so Migrate stops at once and its version number stays as it was.
  int version = std::min(progress.MigratedVersion, LastVersion) + 1;
  while (!Migrate(version, progress)) ++version;
}

bool MigrationController::Migrate(int version, Progress& progress) {
  if (version < 0 || version > LastVersion) {
    engine::Log("[Migration] No more savegame migration needed");
    return true;
  }
  if (const auto step = Steps.find(version); step != Steps.end()) step->second(progress);
  // The number is stored after the step has run, and also for versions without a step.
  progress.MigratedVersion = version;
  engine::Log("[Migration] Savegame migrated to {}", version);
  return false;
}

}  // namespace core
