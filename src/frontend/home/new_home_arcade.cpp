#include "frontend/home/new_home_controller.h"

namespace frontend {

// WIRE(PlayFabController): the arcade panel's behaviour goes here.
void NewHomeController::ArcadeModeInit() {}
void NewHomeController::LoadTodayMission() {}
void NewHomeController::CheckResultsAction() {}

}  // namespace frontend
