// The kinds of run, and what the screens after a run still have to show.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/progress_enums.h"
#include "core/progress/reward_queue.h"

namespace core {

class LootBoxModel;

// None covers the menus and the briefing. InstantAction is what the player knows as scramble.
enum class GameMode { None, InstantAction, StoryMode, ArcadeMode };

// A box brought back by a run, which the result screen has already stored, or lost to a full warehouse.
struct RecoveredBox {
  std::shared_ptr<LootBoxModel> Box;
  bool Stored = false;
  bool WarehouseFull = false;  // nothing unlocking and no slot free, once the box had come
};

// Filled by a result screen. Each later screen takes its share out before it calls SceneController::Continue again.
// What the later screens show is already in the record when the result screen is up (RecoveredBoxes,
// RaisedLevelRewards), so a game stopped before them has lost nothing; a share without them is credited when shown.
struct ContinueStruct {
  std::int64_t SuppliesRecovered = 0;       // Loot boxes brought back and not shown yet.
  std::vector<std::string> RaisedLevels{};  // The levels reached, in order.
  ShipType RaisedLevelsShipType{};
  bool ChapterFinished = false;
  bool ShowTutShipIncomplete = false;
  std::optional<ShipType> NewShipType{};          // Granted by the finished chapter.
  std::vector<RecoveredBox> RecoveredBoxes{};     // Not shown yet, in order: each visit takes the first.
  std::vector<RewardQueue> RaisedLevelRewards{};  // The reward of each of RaisedLevels, credited.
};

}  // namespace core
