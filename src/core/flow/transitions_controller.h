// The cover that hides every change of screen, on the hub. The leaving screen closes it and changes the scene in the
// callback; the arriving screen opens it once it has set itself up. Both halves run on real time.
//
// A callback runs even when its caller is gone: capture values, or wrap it in Owned().
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace core {

class TransitionsController : public engine::Component {
 public:
  using Done = std::function<void()>;

  static constexpr float HalfSeconds = 0.333f;
  static constexpr int VariantCount = 8;

  // Catches every touch while it is active.
  engine::Ref<engine::GameObject> BlockImage;
  // Has the states "NewTransitionIn-N" and "NewTransitionOut-N" for each variant from 1, and
  // "NewTransitionOut-default".
  engine::Ref<engine::Animator> NewTransitionAnimator;

  // Blocks touches at once and until the next opening. During an opening it waits for that to end. While another
  // closing runs or waits it is dropped with its callback, so a double tap leaves only once.
  void NewTransitionIn(Done covered = {});
  // Lets touches through at once. While a half runs it is dropped with its callback.
  void NewTransitionOut(Done opened = {});
  // Opens without animation, for the very first screen.
  void NewTransitionOutDefault();
  // A closing that runs or waits will lead nowhere. Whoever calls this must load a screen that opens the cover.
  void DropClosingCallback();

  // A half is running, or the screen is covered.
  bool IsBusy() const { return _half != Half::None || BlockImageIsActive(); }

 private:
  enum class Half { None, Closing, Opening };

  bool BlockImageIsActive() const;
  bool IsClosingOrAboutTo() const { return _half == Half::Closing || _waiting; }
  void PlayHalf(Half half, Done ended);
  void Close(Done covered);

  Half _half = Half::None;
  Done _covered;                 // Of the closing that runs.
  std::optional<Done> _waiting;  // The closing that came during an opening.
  bool _screenWantsToOpen = false;
};

}  // namespace core
