// Stores, loads and deletes the record: in the local file always, and in the cloud saved game when that is the save
// type. Failures are logged and never shown to the player.
#pragma once

#include <functional>
#include <memory>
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
  // The load at launch, from the store that the save type names. With Local it answers before it returns.
  void Init(LoadCallback callback);
  // Reads the local file and answers the pending request. A damaged file is set aside and counts as no record.
  void LocalInit();
  // Reads the cloud copy, whatever the save type.
  void LoadCloud(LoadCallback callback);

  // Stamps the record and writes it. False when the local file could not be written; it then holds the previous
  // record. A cloud save that fails later turns the save type to Local.
  bool Save(Progress& progress);

  void Delete(std::function<void()> callback);
};

}  // namespace core
