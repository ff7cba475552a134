// The kinds of run, and what the screens after a run still have to show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/progress_enums.h"

namespace core {

// None covers the menus and the briefing. InstantAction is what the player knows as scramble.
enum class GameMode { None, InstantAction, StoryMode, ArcadeMode };

// Filled by a result screen. Each later screen takes its share out before it calls SceneController::Continue again.
struct ContinueStruct {
  std::int64_t SuppliesRecovered = 0;       // Loot boxes brought back and not shown yet.
  std::vector<std::string> RaisedLevels{};  // The levels reached, in order.
  ShipType RaisedLevelsShipType{};
  bool ChapterFinished = false;
  bool ShowTutShipIncomplete = false;
  std::optional<ShipType> NewShipType{};  // Granted by the finished chapter.
};

}  // namespace core
