// Random play: taps, drags, waits and trips to the background.
#pragma once

namespace driver {

class Driver;

// Throws a `DriveError` at the first logged bug, negative balance, or screen that offers no way on.
// Its choices follow from the launch's seed and the frame that it starts in.
void RunMonkey(Driver& game, int actions);

}  // namespace driver
