/*
 * Switches the ship editor's lesson steps and its tip on and off. The static calls look up the
 * scene's one instance each time, and each lesson step first hides the parts of the step before.
 * Whether the lesson is running is kept in the component and goes away with it, while the finished
 * flag and the counters live in the saved record.
 */
#include "frontend/tutorials/edit_ships_tutorial_script.h"

#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "frontend/helpers/scroll_rect_extensions.h"
#include "frontend/tutorials/tutorial_info.h"

namespace frontend {
namespace {

constexpr float FirstScrollDelay = 0.5f;

}  // namespace

EditShipsTutorialScript* EditShipsTutorialScript::GetInstance() {
  return engine::Find<EditShipsTutorialScript>(ObjectName);
}

bool EditShipsTutorialScript::OutOfCardsTutorialInProgress() {
  const EditShipsTutorialScript* tutorial = GetInstance();
  return tutorial && tutorial->_outOfCardsTutorialInProgress;
}

// With a limit of 1, this holds at 0 cards taken and stops holding at 1.
bool EditShipsTutorialScript::FreeCardWaits() {
  return OutOfCardsTutorialInProgress() &&
         core::Record().OutOfCardsTutorialFreeCardsBought < TutorialInfo::OutOfCardsTutorialFreeCardsToBuy;
}

void EditShipsTutorialScript::Start() {
  HideAll();
  TutOutOfCardsStep1Text->Value = core::Tr("OutOfCardsTutorialStep1Text");
  TutOutOfCardsStep2Text->Value = core::Tr("OutOfCardsTutorialStep2Text");
  ReminderText->Value = core::Tr("EditShipsTipText");
}

// Reminder is not in the list: SetupReminderBuyCards alone decides whether it shows.
void EditShipsTutorialScript::HideAll() {
  for (const auto& part : {TutBuyPointer, TutClosePointer, TutFightPointer, TutOutOfCardsStep1, TutOutOfCardsStep2}) {
    part->SetActive(false);
  }
}

void EditShipsTutorialScript::SetupOutOfCardsTutorial(int step) {
  EditShipsTutorialScript* tutorial = GetInstance();
  if (!tutorial) return;
  // Hiding comes before the check of the record, so a call made after the lesson has ended still
  // clears the step 4 text and pointer. A step outside 1 to 4 only hides.
  tutorial->HideAll();
  if (core::Record().OutOfCardsBuyTutorialDone) return;
  switch (step) {
    case 1: tutorial->BeginOutOfCardsTutorial(); return;
    case 2: tutorial->TutBuyPointer->SetActive(true); return;
    case 3: tutorial->TutClosePointer->SetActive(true); return;
    case 4: tutorial->EndOutOfCardsTutorial(); return;
  }
}

void EditShipsTutorialScript::BeginOutOfCardsTutorial() {
  TutOutOfCardsStep1->SetActive(true);
  _outOfCardsTutorialInProgress = true;
  const auto scroll = [this] { ScrollRectExtensions::ScrollToRectAnimation(*ScrollRect, FirstStepScrollRect.Get()); };
  Invoke(FirstScrollDelay, scroll, engine::Clock::Real);
}

void EditShipsTutorialScript::EndOutOfCardsTutorial() {
  core::Record().OutOfCardsBuyTutorialDone = true;
  core::Persist();
  TutOutOfCardsStep2->SetActive(true);
  TutFightPointer->SetActive(true);
  // The pointer may be wired outside the scrolled content, in which case there is nothing to
  // scroll to.
  if (TutFightPointer->Object().IsInside(*ScrollRect)) {
    ScrollRectExtensions::ScrollToRectAnimation(*ScrollRect, TutFightPointer.Get());
  }
}

void EditShipsTutorialScript::SetupReminderBuyCards(bool force) {
  EditShipsTutorialScript* tutorial = GetInstance();
  if (!tutorial) return;
  // A reference into the record, so the increment below is what Persist saves. Forced showings
  // count too: after ten of them an unforced call finds 10 < 10 false and hides the tip.
  int& timesShown = core::Record().EditShipsTipTimesShown;
  const bool show =
      !tutorial->_outOfCardsTutorialInProgress && (force || timesShown < TutorialInfo::EditShipsTipTimesToShow);
  tutorial->Reminder->SetActive(show);
  if (!show) return;
  ++timesShown;
  core::Persist();
}

}  // namespace frontend
