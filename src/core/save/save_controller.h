// Stores, loads and deletes the record: in the local file always, and in the cloud saved game when that is the save
// type. Failures are logged and never shown to the player.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/progress/enum_names.h"
#include "engine/scene/component.h"

namespace core {

class Progress;

// iCloud has no store behind it and nothing selects it; a preference that names it behaves as Local.
enum class SaveType { Local, iCloud, PlayGames };
EnumTable<SaveType> Enumerators(SaveType);

class SaveController : public engine::Component {
 public:
  // `success` is false when the cloud failed or its copy is damaged. With success, a null record means there is none.
  using LoadCallback = std::function<void(bool success, std::shared_ptr<Progress> progress)>;

  SaveType CurrentSaveType() const;
  void SetCurrentSaveType(SaveType type);

  // One load is pending at a time: a later request takes the place of an earlier one, which is then never answered.
  // The load at launch, from the store that the save type names, but the local file's record when it was saved later
  // than the cloud copy (the game was stopped before that copy was written). With Local it answers before it returns.
  void Init(LoadCallback callback);
  // Reads the local file and answers the latest request, also one that has just been answered with a failure. A damaged
  // file is set aside and counts as no record.
  void LocalInit();
  // Reads the cloud copy, whatever the save type.
  void LoadCloud(LoadCallback callback);
  // The record that a launch finds in the data folder, also one whose save was under way when the game was stopped;
  // null when there is none. A damaged file is set aside.
  static std::shared_ptr<Progress> ReadLocal();

  // Stamps the record and writes it, without waiting for the disk: the frame goes on while the file reaches it
  // (DataFolder::WriteSoon), and a game stopped in between still finds the record at its next launch. False when
  // the record could not be written at all; the file then holds the previous one. A cloud save that fails later turns
  // the save type to Local.
  bool Save(Progress& progress);

  // Deletes the local file, and the cloud copy when that is the save type. Nothing is saved from now until the next
  // Init, or an autosave could bring the deleted record back.
  void Delete(std::function<void()> callback);

 private:
  void BeginLoad(LoadCallback callback);
  void Answer(bool success, std::shared_ptr<Progress> progress);
  void FindCloudCopy(bool atLaunch);
  // At launch, a cloud that holds no progress leaves the choice to the local file, and so does one whose record is
  // older than the file's.
  void ReadCloudCopy(bool atLaunch);
  void AnswerWithCloudCopy(const std::string& bytes, bool atLaunch);
  void FailCloudLoad();
  void SaveToCloud(const std::string& bytes);

  LoadCallback _loadCallback;
  // Owns the cloud calls of the pending load, so that those of a replaced one go unheard.
  std::optional<engine::Entity> _load;
  bool _deleted = false;
};

}  // namespace core
