/*
 * Stops the game behind three help widgets and a background fade borrowed from the card canvas.
 * Start fetches that fade and resets all four; showing fades them in together, and hiding resets
 * them again. HideHoldTutorial itself makes no call to the clock.
 */
#include "action/tutorials/pause_tutorial_script.h"

#include "action/pad/canvas_cards_controller.h"
#include "core/clock/time_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"

namespace action {

using core::Utils;

namespace {

constexpr float HelpFadeSeconds = 0.5f;

PauseTutorialScript* GetScript() { return engine::Find<PauseTutorialScript>(PauseTutorialScript::ObjectName); }

}  // namespace

void PauseTutorialScript::Start() {
  // Must come before HideAll, which resets this widget too, and needs the card canvas to be there
  // already.
  _backgroundFade = CardCanvas().BackgroundFade;
  HideAll();
}

void PauseTutorialScript::HideAll() {
  for (const auto& part : {HoldMask, HoldText, HoldPointer, _backgroundFade})
    Utils::TutorialObjectInitialConfig(part.Get());
}

bool PauseTutorialScript::IsShowing() {
  const PauseTutorialScript* script = GetScript();
  // The mask stands for all four parts, since they are shown and hidden together.
  return script && script->HoldMask->Object().IsActive();
}

void PauseTutorialScript::ShowHoldTutorial() {
  const PauseTutorialScript* script = GetScript();
  if (!script) return;
  core::GameClock().StopTime(true);
  for (const auto& part : {script->HoldMask, script->HoldText, script->HoldPointer, script->_backgroundFade})
    Utils::TutorialObjectFade(part.Get(), HelpFadeSeconds, 0, 1, true);
}

void PauseTutorialScript::HideHoldTutorial() {
  if (PauseTutorialScript* script = GetScript()) script->HideAll();
}

}  // namespace action
