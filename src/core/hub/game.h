// Short ways to what nearly every script needs: the hub's controllers, the record, the current ship, and Tr().
//
// All but Tr() need a live hub; Record(), CurrentShip() and Persist() also need a loaded record, which every screen
// after the intro has. Include the header of whatever you go on to use.
#pragma once

#include "core/hub/game_manager.h"
#include "core/text/i18n_manager.h"

namespace core {

class Progress;
struct ShipModel;

inline GameManager& Hub() { return *GameManager::Instance; }
inline PlayerStatus& Status() { return *Hub().PlayerStatus; }
inline SceneController& Scenes() { return *Hub().SceneController; }
inline TransitionsController& Transitions() { return *Hub().TransitionsController; }
inline TimeController& GameClock() { return *Hub().TimeController; }
inline frontend::ChapterController& Story() { return *Hub().ChapterController; }

Progress& Record();
ShipModel& CurrentShip();

// Marks the record for the next autosave. Call it after every change.
void Persist();
// Saves the record at once, for a change that a screen goes on to show as the player's or as paid: a game stopped
// while it shows holds what it showed.
void PersistNow();

}  // namespace core
