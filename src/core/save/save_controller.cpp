/*
 * Loads and stores the player's progress in a local file and, while the save type is PlayGames, in
 * the cloud as well. Init and LoadCloud keep a callback that Answer calls with a success flag and
 * a record; true with null means that there is none to load. Save stamps the record, writes the
 * file and commits the same bytes to the cloud. A failed commit or a damaged cloud copy switches
 * the save type to Local, and after Delete saving is off until the next Init.
 */
#include "core/save/save_controller.h"

#include <algorithm>

#include "core/progress/progress.h"
#include "core/save/progress_codec.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/backend/cloud_saves.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"

namespace core {
namespace {

using platform::CloudSaves;
using platform::CloudStatus;

// The cloud copy goes by the same name as the file.
const std::string FileName = "saveGame.gd";
constexpr auto SaveTypePreference = "SaveType";

// Keeps the file for whoever may want to repair it, beside any that were set aside before.
void SetDamagedFileAside(std::string_view fault) {
  std::string name = FileName + ".damaged";
  // The names tried are saveGame.gd.damaged, then saveGame.gd.damaged.2, .3 and so on, so a file
  // set aside earlier is not replaced.
  for (int number = 2; platform::Data().Exists(name); ++number) name = fmt::format("{}.damaged.{}", FileName, number);
  engine::LogError("[Save] local savegame is damaged ({}), keeping it as {}", fault, name);
  platform::Data().Rename(FileName, name);
}

// A game stopped while it saved left its newest record in a draft; a power cut may have left one cut short, which the
// file's record, saved before it, then stands in for.
std::shared_ptr<Progress> LoadUnfinished() {
  for (const std::string& bytes : platform::Data().Unfinished(FileName, MaxSaveBytes)) {
    try {
      auto progress = ByteArrayToProgress(bytes);
      engine::Log("[Save]local loading a save that was under way");
      // The drafts go only once the file holds the record. If the write fails they stay, and the
      // next load finds them again.
      if (platform::Data().Write(FileName, bytes)) platform::Data().RemoveUnfinished(FileName);
      return progress;
    } catch (const DamagedSave& damage) {
      engine::LogWarning("[Save] a save that was under way cannot be read ({})", damage.what());
    }
  }
  // Reached when no draft could be read; removing them spares later loads the attempt.
  platform::Data().RemoveUnfinished(FileName);
  return nullptr;
}

std::shared_ptr<Progress> LoadLocal() {
  // A draft is tried before the file because it holds the newer record.
  if (auto progress = LoadUnfinished()) return progress;
  if (!platform::Data().Exists(FileName)) return nullptr;
  engine::Log("[Save]local loading");
  try {
    // Reading a file far larger than any record could take all the memory there is.
    Require(platform::Data().Size(FileName) <= MaxSaveBytes, "it is larger than any record");
    const auto bytes = platform::Data().Read(FileName);
    if (!bytes) throw DamagedSave("it cannot be read");
    return ByteArrayToProgress(*bytes);
  } catch (const DamagedSave& damage) {
    // With the damaged file moved away, the next save starts a new one instead of overwriting it.
    SetDamagedFileAside(damage.what());
    return nullptr;
  }
}

void DeleteLocal() {
  engine::Log("[Save]deleting local savegame");
  platform::Data().Remove(FileName);
}

}  // namespace

// The preference stores these names, so a renamed enumerator would no longer match what players
// have stored, and CurrentSaveType would fall back to PlayGames.
EnumTable<SaveType> Enumerators(SaveType) {
  using enum SaveType;
  static constexpr Enumerator<SaveType> Table[] = {ENUMERATOR(Local), ENUMERATOR(iCloud), ENUMERATOR(PlayGames)};
  return Table;
}

SaveType SaveController::CurrentSaveType() const {
  // PlayGames stands in when the preference holds no known name, as on a first launch.
  return EnumFromName<SaveType>(platform::Preferences().GetString(SaveTypePreference)).value_or(SaveType::PlayGames);
}

void SaveController::SetCurrentSaveType(SaveType type) {
  platform::Preferences().SetString(SaveTypePreference, EnumName(type));
}

// Allows saving again after Delete. Every type but PlayGames, iCloud included, loads from the
// file.
void SaveController::Init(LoadCallback callback) {
  BeginLoad(std::move(callback));
  _deleted = false;
  if (CurrentSaveType() == SaveType::PlayGames) {
    FindCloudCopy(true);
  } else {
    LocalInit();
  }
}

void SaveController::LocalInit() { Answer(true, LoadLocal()); }

// Bypasses the callback, but has the same effects as a load: it may turn a draft into the file or
// set a damaged file aside.
std::shared_ptr<Progress> SaveController::ReadLocal() { return LoadLocal(); }

// Asks for the cloud copy alone: when there is none, the answer is true with null, and the file is
// not consulted.
void SaveController::LoadCloud(LoadCallback callback) {
  BeginLoad(std::move(callback));
  FindCloudCopy(false);
}

void SaveController::BeginLoad(LoadCallback callback) {
  _loadCallback = std::move(callback);
  // Cloud reads are made in the name of _load, so this must come before them. It also destroys the
  // object of the previous load.
  _load.emplace();
}

void SaveController::Answer(bool success, std::shared_ptr<Progress> progress) {
  // A copy, because the callback may start the next load.
  if (const LoadCallback callback = _loadCallback) callback(success, std::move(progress));
}

void SaveController::FindCloudCopy(bool atLaunch) {
  CloudSaves::List(*_load, Owned([=, this](CloudStatus status, const std::vector<std::string>& names) {
    if (status != CloudStatus::Success) {
      engine::Log("[Save] GPGS not available");
      FailCloudLoad();
      return;
    }
    engine::Log("[Save] GPGS logged, fetching all saved games");
    if (std::ranges::count(names, FileName) > 0) {
      ReadCloudCopy(atLaunch);
      return;
    }
    engine::Log("[Save] GPGS saved game not found, search for local");
    // At launch the file may hold progress that has not reached the cloud, so it is tried before
    // the player counts as new.
    if (atLaunch) {
      LocalInit();
    } else {
      Answer(true, nullptr);
    }
  }));
}

void SaveController::ReadCloudCopy(bool atLaunch) {
  engine::Log("[Save] GPGS saved game found");
  CloudSaves::Read(*_load, FileName, Owned([=, this](CloudStatus status, const std::string& bytes) {
    if (status != CloudStatus::Success) {
      engine::Log("[Save] GPGS saved game open error: {}", NameOf(status));
      FailCloudLoad();
      return;
    }
    engine::Log("[Save] GPGS saved game opened");
    engine::Log("[Save] GPGS saved game readed");
    AnswerWithCloudCopy(bytes, atLaunch);
  }));
}

void SaveController::AnswerWithCloudCopy(const std::string& bytes, bool atLaunch) {
  if (bytes.empty()) {
    // At launch that would be a new player, whose first save would replace the progress in the file.
    engine::Log("[Save] File empty");
    if (atLaunch) {
      LocalInit();
    } else {
      Answer(true, nullptr);
    }
    return;
  }
  engine::Log("[Save] File Length: {}", bytes.size());
  std::shared_ptr<Progress> progress;
  try {
    progress = ByteArrayToProgress(bytes);
  } catch (const DamagedSave& damage) {
    engine::LogError("[Save] cloud savegame is damaged ({})", damage.what());
    SetCurrentSaveType(SaveType::Local);  // or the next save would overwrite it
    FailCloudLoad();
    return;
  }
  // Every save writes the file at once and the cloud copy a while later, so a game stopped in between left the newer
  // record in the file. A copy that another device saved later still wins.
  if (atLaunch) {
    // With a file from 12:05 and a cloud copy from 12:00 the file wins; at equal times the cloud
    // copy stays. A file that is absent or damaged gives null and changes nothing.
    if (auto local = LoadLocal(); local && local->LastUpdatedOn > progress->LastUpdatedOn) {
      engine::Log("[Save] local savegame is newer than the cloud copy, loading it");
      progress = std::move(local);
    }
  }
  Answer(true, std::move(progress));
}

// Reports failure without a record and does not read the file itself; that is left to whoever gets
// the answer.
void SaveController::FailCloudLoad() {
  engine::Log("[Save] fallback to local");
  Answer(false, nullptr);
}

bool SaveController::Save(Progress& progress) {
  // Reports success without writing, so that a save after Delete does not bring the progress back.
  if (_deleted) return true;
  // The time is set before the bytes are made, so both copies carry it and the next launch can
  // tell which is newer.
  progress.LastUpdatedOn = engine::Time::UtcNow();
  const std::string bytes = ProgressToByteArray(progress);
  const bool written = platform::Data().WriteSoon(FileName, bytes);
  if (written) engine::Log("[Save]local saved");
  if (CurrentSaveType() == SaveType::PlayGames) SaveToCloud(bytes);
  // The result speaks for the file alone; the outcome of the commit arrives later and shows in the
  // save type.
  return written;
}

void SaveController::SaveToCloud(const std::string& bytes) {
  engine::Log("[Save] begin saving data");
  engine::Log("[Save] opening saved game");
  // Made in the name of the controller and not of _load, so that starting another load does not
  // replace its owner.
  CloudSaves::Commit(*this, FileName, bytes, [this](CloudStatus status) {
    const bool opened = status != CloudStatus::NetworkError && status != CloudStatus::AuthenticationError;
    if (opened) engine::Log("[Save] saved game opened successfully");
    if (status == CloudStatus::Success) {
      engine::Log("[Save] GPGS saved game saved successfully");
      return;
    }

    engine::Log("[Save] GPGS saved game {} error: {}", opened ? "save" : "open", NameOf(status));
    engine::Log("[Save] fallback to save local");
    // From here on saves go to the file alone, and the next Init reads that file instead of the
    // older cloud copy.
    SetCurrentSaveType(SaveType::Local);
  });
}

void SaveController::Delete(std::function<void()> callback) {
  // Set before the cloud is asked, because a save could come in while the answer is pending.
  _deleted = true;
  const auto finish = [callback = std::move(callback)] {
    DeleteLocal();
    if (callback) callback();
  };
  if (CurrentSaveType() != SaveType::PlayGames) {
    finish();
    return;
  }

  engine::Log("[Save] Deleting GPGS save");
  CloudSaves::Delete(*this, FileName, [finish](CloudStatus status) {
    if (status == CloudStatus::Success) {
      engine::Log("[Save] success deleting GPGS save");
    } else {
      engine::Log("[Save] error deleting GPGS save: {}", NameOf(status));
    }
    // The file is deleted and the caller told even when the cloud copy could not be removed.
    finish();
  });
}

}  // namespace core
