// NewHomeController: the scramble panel, which shows the next of the five runs or the wait that follows them.
#include "core/audio/haptic_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/ui/text.h"
#include "frontend/helpers/canvas_tutorial_first_time_script.h"
#include "frontend/home/new_home_controller.h"

namespace frontend {
namespace {

using core::Record;
using core::Tr;

constexpr int MaxRuns = core::Constants::SCRAMBLE_MAX_SLOTS;

}  // namespace

// Runs at setup and on each tick, and switches both halves of the panel every time, so the wait
// gives way to the button on the first tick after a slot frees up. Without current progress it
// leaves the panel as it is.
void NewHomeController::RefreshScramble() {
  if (!core::Status().currentProgress()) return;
  const int used = Record().ScrambleSlots();
  const bool locked = used >= MaxRuns;
  ScrambleAlert->SetActive(!locked);
  ScrambleButton->SetActive(!locked);
  ScrambleWait->SetActive(locked);
  ScrambleTimer->SetActive(locked);

  if (locked) {
    ScrambleWaitLabel->Value = Tr("HomeScrambleWait");
    ScrambleTimerLabel->Value = Record().ScrambleTimer.RemainingTime();
    return;
  }
  ScrambleAlertLabel->Value = Tr("HomeScrambleLabel");
  ScrambleButtonLabel->Value = Tr("HomeScrambleButton");
  // Shows the number of the coming run, not of the used ones: with 2 of 5 used it reads "3/5".
  ScrambleRemainingLabel->Value = std::to_string(used + 1) + "/" + std::to_string(MaxRuns);
}

void NewHomeController::FlashEventAction() {
  // Checked again at the tap, since the panel may be up to a second behind the record.
  if (Record().ScrambleSlots() >= MaxRuns) {
    core::HapticController::Warning();
    core::Utils::ShowAlert(Tr("HomeScrambleNoSlotsAlertTitle"), Tr("HomeScrambleNoSlotsAlertText"),
                           Tr("ContinueButton"));
    return;
  }
  // The first tap marks the tutorial as done, saves that and shows the help instead of a run; a
  // later tap starts the run.
  if (!std::exchange(Record().FirstTimeScrambleTutorialDone, true)) {
    core::Persist();
    core::Scenes().LoadCanvasTutorialFirstTime(
        [](CanvasTutorialFirstTimeScript& help) { help.SetupScrambleTutorial(); });
    return;
  }
  core::Transitions().NewTransitionIn([] { core::Scenes().StartInstantAction(); });
}

}  // namespace frontend
