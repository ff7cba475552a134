/*
 * Runs the two halves of a transition one at a time and keeps what is asked for meanwhile. A
 * closing asked for during an opening goes into _waiting, and an opening asked for while a closing
 * runs or waits sets _screenWantsToOpen; each is taken up when the half in its way ends. That end
 * comes from a timer of HalfSeconds, not from the animator.
 */
#include "core/flow/transitions_controller.h"

#include <utility>

#include "core/audio/haptic_controller.h"
#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"

namespace core {

void TransitionsController::NewTransitionIn(Done covered) {
  if (IsClosingOrAboutTo()) return;
  HapticController::SelectionChange();
  BlockImage->SetActive(true);
  if (_half == Half::Opening) {
    _waiting = std::move(covered);
  } else {
    Close(std::move(covered));
  }
}

void TransitionsController::Close(Done covered) {
  _covered = std::move(covered);
  PlayHalf(Half::Closing, [this] {
    // _half is still Closing while the callback runs, so an opening asked for inside it is only
    // noted and a further closing is dropped.
    if (const Done leave = std::exchange(_covered, {})) engine::Guarded(leave);
    _half = Half::None;
    // Another screen took the place of the one that was closing, and no further one is coming to open the cover.
    if (std::exchange(_screenWantsToOpen, false) && !engine::Scenes::IsBusy()) NewTransitionOut();
  });
}

void TransitionsController::NewTransitionOut(Done opened) {
  if (IsClosingOrAboutTo()) _screenWantsToOpen = true;
  if (_half != Half::None) return;
  BlockImage->SetActive(false);
  PlayHalf(Half::Opening, [this, opened = std::move(opened)] {
    if (opened) engine::Guarded(opened);
    _half = Half::None;
    if (_waiting) Close(*std::exchange(_waiting, std::nullopt));
  });
}

void TransitionsController::NewTransitionOutDefault() {
  NewTransitionAnimator->PlayState("NewTransitionOut-default");
  BlockImage->SetActive(false);
}

void TransitionsController::DropClosingCallback() {
  _covered = {};
  _waiting.reset();
}

bool TransitionsController::BlockImageIsActive() const { return BlockImage->IsActive(); }

void TransitionsController::PlayHalf(Half half, Done ended) {
  _half = half;
  // Each half draws its own number from 1 to 8, so an opening need not match its closing.
  const int variant = engine::Random::Range(1, VariantCount + 1);
  NewTransitionAnimator->PlayState(fmt::format("NewTransition{}-{}", half == Half::Closing ? "In" : "Out", variant));
  Play(engine::Sequence().Wait(HalfSeconds).Call(std::move(ended)).RealTime().Late());
}

}  // namespace core
