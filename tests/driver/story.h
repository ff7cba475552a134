// Short cuts into the story, for the driver and the tests.
#pragma once

namespace driver {

class Driver;

// Marks every mission before that one, and their chapters, as finished.
void PlayUpTo(int missionId);

// Gives the fighter the cards that the story has given it by that mission.
void GiveStoryCards(int missionId);

// Starts the mission with the fighter and those cards, past map and briefing, and runs until its screen is open.
void StartMission(Driver& game, int missionId);

}  // namespace driver
