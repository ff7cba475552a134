#include "frontend/home/new_home_controller.h"

namespace frontend {

// WIRE(ScrambleHelpInfoScript): the scramble panel's behaviour goes here.
void NewHomeController::RefreshScramble() {}
void NewHomeController::FlashEventAction() {}

}  // namespace frontend
