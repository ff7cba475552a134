// The small movements and flourishes that make a screen feel alive. All run on real time.
#pragma once

#include "engine/ui/particle_view.h"
#include "engine/ui/widget_tweens.h"
#include "look/theme.h"

namespace look {

// Pops its widget in whenever that is shown: `card.Object().Add<Entrance>(0.1f)`. Stagger a list by the delay.
class Entrance : public engine::Component {
 public:
  explicit Entrance(float delay = 0) : _delay(delay) {}

 private:
  void OnEnable() override;

  float _delay;
  engine::TweenHandle _pop;
};

// Lets its object swell and shrink while it is enabled, to draw the eye.
class Breathing : public engine::Component {
 public:
  explicit Breathing(float amount = 0.04f) : _amount(amount) {}

 private:
  void Update() override;
  void OnDisable() override { Object().SetScale(1); }

  float _amount;
};

// Lets its widget float to and fro from where it was placed.
class Bobbing : public engine::Component {
 public:
  explicit Bobbing(engine::Vec2 reach = {0, -12}, float seconds = 1.6f) : _reach(reach), _seconds(seconds) {}

 private:
  void Update() override;

  engine::Vec2 _reach;
  float _seconds;
  engine::Vec2 _applied;
};

// Slowly turning rays from the centre of the place to its edge, behind something won.
engine::Widget& Rays(engine::GameObject& parent, engine::Placement place, Color color = Gold.Faded(0.16f));

// One burst of paper from the centre of the place, when it is first shown.
engine::Widget& Confetti(engine::GameObject& parent, engine::Placement place = engine::Fill());

// Stars that keep twinkling within `reach` of the centre of the place.
engine::ParticleView& Sparkles(engine::GameObject& parent, engine::Placement place, engine::Vec2 reach,
                               Color color = Gold);

// Something is being waited for.
engine::Widget& Spinner(engine::GameObject& parent, engine::Placement place, Color color = Teal);

// The tutorial's hand, tapping the centre of the place. It catches no touches.
engine::Widget& PointingHand(engine::GameObject& parent, engine::Placement place = engine::Fill());

}  // namespace look
