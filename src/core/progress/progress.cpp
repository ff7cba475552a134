/*
 * Fills a new player's record and answers questions about a loaded one. Ships, quests and missions
 * are found by scanning their lists. The warehouse methods share one rule: each slot holds a box
 * object, and the placeholder flag alone marks it as empty, so slots are replaced and never set to
 * null.
 */
#include "core/progress/progress.h"

#include <algorithm>

#include "core/hub/game.h"
#include "core/save/migration_controller.h"
#include "platform/device/device.h"

namespace core {
namespace {

using BoxPtr = std::shared_ptr<LootBoxModel>;

bool IsEmptySlot(const BoxPtr& box) { return box->placeholder; }

// The first of a list of shared records that `matches`, or null.
template <class Records>
typename Records::value_type FirstWhere(const Records& records, auto matches) {
  const auto found = std::ranges::find_if(records, matches);
  return found == records.end() ? nullptr : *found;
}

}  // namespace

void Progress::LoadDefaults() {
  MigratedVersion = MigrationController::LastVersion;
  AllShips = {ShipModel::DefaultShipForType(ShipType::ShipTypeFighter)};
  for (const CardDeckType deck : EnumValues<CardDeckType>()) DisposableDeck[deck] = {};
  TotalGoldAmount = Constants::INITIAL_GOLD;
  totalDiamondAmount = Constants::INITIAL_DIAMONDS;
  // The array starts out with null pointers, which IsEmptySlot would dereference; this puts a
  // placeholder in each slot.
  RemoveAllLootBoxes();
  MusicEnabled = FXEnabled = HighFrameRate = true;
  Quality = Constants::DEFAULT_QUALITY;
  GameTouchMode = GameTouchMode::ComboTap;
  Language = GetSystemLanguage();
}

std::string Progress::GetSystemLanguage() {
  const auto& spoken = Constants::LANGUAGES_SYSTEM;
  const auto found = std::find(spoken.begin(), spoken.end(), platform::SystemLanguage());
  // The two language lists run in parallel, so a position in one is valid in the other. Entry 0 is
  // the fallback.
  return Constants::LANGUAGES_CODE[found == spoken.end() ? 0 : found - spoken.begin()];
}

std::shared_ptr<ShipModel> Progress::GetShip(ShipType type) const {
  return FirstWhere(AllShips, [type](const auto& ship) { return ship->Type == type; });
}

// This read can change the record: a finished timer resets the count.
int Progress::ScrambleSlots() {
  if (ScrambleTimer.IsFinished()) _scrambleSlots = 0;
  return _scrambleSlots;
}

// Setting the maximum again starts the timer again, even if the count was already there.
void Progress::SetScrambleSlots(int used) {
  _scrambleSlots = std::min(used, Constants::SCRAMBLE_MAX_SLOTS);
  if (_scrambleSlots == Constants::SCRAMBLE_MAX_SLOTS) ScrambleTimer.StartTimer();
}

const std::string& Progress::PlayFabId() {
  if (_playFabId.empty()) {
    _playFabId = platform::DeviceId();
    Persist();
  }
  return _playFabId;
}

void Progress::ResetPlayFabId() {
  _playFabId.clear();
  Persist();
}

bool Progress::IsQuestDone(int challengeId) const {
  return std::ranges::any_of(Challenges,
                             [=](const auto& quest) { return quest->ChallengeId == challengeId && quest->IsDone(); });
}

std::shared_ptr<MissionStatusModel> Progress::GetMissionStatus(int missionNumber) const {
  return FirstWhere(missionStatus, [=](const auto& status) { return status->MissionNumber == missionNumber; });
}

// The new status goes to the end, so the list is not sorted by mission. It must not be null.
void Progress::SetMissionStatus(std::shared_ptr<MissionStatusModel> status) {
  std::erase_if(missionStatus, [&](const auto& old) { return old->MissionNumber == status->MissionNumber; });
  missionStatus.push_back(std::move(status));
}

// A slot number outside the array makes at() throw, which also covers the unchecked access after
// it.
BoxPtr Progress::GetWareHouse(int slot) const { return IsEmptySlot(wareHouse.at(slot)) ? nullptr : wareHouse[slot]; }

// The caller must have cleared the box's placeholder flag, which is true by default; otherwise the
// slot still counts as empty and the next box overwrites it.
bool Progress::AddLootBoxToWareHouse(BoxPtr box) {
  const auto slot = std::ranges::find_if(wareHouse, IsEmptySlot);
  if (slot == wareHouse.end()) return false;
  *slot = std::move(box);
  return true;
}

// Boxes are matched by address, so a copy with equal contents removes nothing. The slot may be the
// last owner, in which case the reference dangles after the call.
void Progress::RemoveLootBoxFromWareHouse(const LootBoxModel& box) {
  const auto slot = std::ranges::find(wareHouse, &box, &BoxPtr::get);
  if (slot != wareHouse.end()) *slot = std::make_shared<LootBoxModel>();
}

void Progress::RemoveAllLootBoxes() {
  for (BoxPtr& slot : wareHouse) slot = std::make_shared<LootBoxModel>();
}

bool Progress::IsWareHouseFull() const { return std::ranges::none_of(wareHouse, IsEmptySlot); }

BoxPtr Progress::LootBoxInProgress() const {
  return FirstWhere(wareHouse,
                    [](const BoxPtr& box) { return !box->placeholder && !box->Locked() && !box->ReadyToOpen(); });
}

bool Progress::WithLootboxAndNoneInProgress() const {
  return !LootBoxInProgress() &&
         std::ranges::any_of(wareHouse, [](const BoxPtr& box) { return !box->placeholder && box->Locked(); });
}

// Boxes that are ready to open do not count as unlocking, so a warehouse full of them gives true.
bool Progress::WithLootboxFull() const { return IsWareHouseFull() && !LootBoxInProgress(); }

bool Progress::WithLootboxReadyToOpen() const { return std::ranges::any_of(wareHouse, &LootBoxModel::ReadyToOpen); }

}  // namespace core
