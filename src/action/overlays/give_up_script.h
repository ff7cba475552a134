// The countdown of the out-of-ships offer, and what giving up does. The run ends when the countdown runs out, unless
// the player has shown an interest in going on.
#pragma once

#include "engine/ui/text.h"

namespace action {

class GiveUpScript : public engine::Widget {
 public:
  // Set to stop the countdown. Only the start of the next one clears it.
  static inline bool CancelGiveUp = false;
  static constexpr float CountdownSeconds = 10;

  // The widget is the dial that shows the seconds left: AddWidget<GiveUpScript>(card, At(..., {96, 96})).
  explicit GiveUpScript(engine::Placement place) : Widget(place) {}

  // For the offer's give-up button.
  void GiveUpAction() { GameOver(true); }
  static void GameOver(bool force);

 private:
  void Start() override;
  void Update() override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;

  void GiveUpAnimatorEndEvent() { GameOver(false); }

  engine::Ref<engine::Text> _secondsText;
  float _secondsLeft = CountdownSeconds;
  engine::TweenHandle _countdown;
};

}  // namespace action
