/*
 * Holds the interface's small animations. Entrance plays a sequence once each time it is enabled.
 * The looping ones store no phase: they compute it from the real clock through Cycle and Swing, so
 * two effects with the same period move in step and carry on whatever the game clock does. The
 * drawn effects work out their shapes anew at each paint.
 */
#include "look/motion.h"

namespace look {

using namespace engine;

namespace {

// Runs from 0 to 1, again and again.
float Cycle(float seconds) { return static_cast<float>(glm::fract(Time::Now(Clock::Real) / seconds)); }

// Runs from 0 to 1 and smoothly back.
float Swing(float seconds) { return (1 - std::cos(2 * Pi * Cycle(seconds))) / 2; }

}  // namespace

void Entrance::OnEnable() {
  Widget& widget = *Object().Get<Widget>();
  // Enabling the object again in the middle of a pop must stop the old sequence, or both would
  // drive the same scale and alpha.
  _pop.Kill();
  // The starting look is set at once rather than in the sequence, so the widget stays hidden
  // during the delay. OutBack overshoots full size before settling, and the fade is over halfway
  // through the scaling.
  widget.Alpha = 0;
  Object().SetScale(0.85f);
  _pop = Play(
      Sequence().Wait(_delay).Then(ScaleTo(widget, 1, 0.28f, Ease::OutBack)).With(FadeTo(widget, 1, 0.14f)).RealTime());
}

// Swings between 1 and 1 + _amount. It sets the scale outright at each update, so another
// animation of this object's scale would be overwritten.
void Breathing::Update() { Object().SetScale(1 + _amount * Swing(1.2f)); }

void Bobbing::Update() {
  const Vec2 now = _reach * Swing(_seconds);
  // Adds only the change since the last update: with 4 applied and 6 due, the offset grows by 2.
  // Offsets set by other code therefore survive, and the swing does not pile up.
  Object().Get<Widget>()->Place.Offset += now - std::exchange(_applied, now);
}

Widget& Rays(GameObject& parent, Placement place, Color color) {
  return AddWidget<Drawing>(parent, place, [color](Painter& painter, const Rect& box) {
    constexpr int Count = 12;
    const float reach = std::max(box.Width(), box.Height()) / 2;
    const auto rim = [&](float ray) {
      // Twelve rays lie 30 degrees apart and each is half a step wide, so 15 degrees of ray
      // alternate with 15 of gap. The whole wheel turns once a minute.
      const float angle = 2 * Pi * (ray / Count + Cycle(60));
      return box.Center() + reach * Vec2(std::cos(angle), std::sin(angle));
    };
    for (float ray = 0; ray < Count; ++ray) {
      // Fading to nothing at the rim hides the straight outer edge of each triangle.
      painter.ShadeTriangle({box.Center(), rim(ray), rim(ray + 0.5f)}, {color, color.Faded(0), color.Faded(0)});
    }
  });
}

Widget& Confetti(GameObject& parent, Placement place) {
  Widget& group = Group(parent, place);
  // ChildCount is read before the new view joins the group, so the bursts are 12, 13, 14, 15 and
  // 16 pieces.
  for (const Color color : {Gold, Red, Teal, Ice, Violet}) {
    // The counts differ so that each colour flies its own ways.
    AddWidget<ParticleView>(group, Fill(),
                            ParticleStyle{.Source = "fx/confetti",
                                          .Burst = 12 + group.Object().ChildCount(),
                                          .Life = {1.4f, 2.4f},
                                          .Speed = {350, 1300},
                                          .Size = {18, 30},
                                          .EndScale = 0.6f,
                                          .From = color.WithAlpha(4),
                                          .To = color.WithAlpha(0),
                                          .Direction = {0, -0.5f, 0},
                                          .Gravity = {0, 380, 0},
                                          .Drag = 2.6f,
                                          .Spin = 520});
  }
  return group;
}

ParticleView& Sparkles(GameObject& parent, Placement place, Vec2 reach, Color color) {
  return AddWidget<ParticleView>(parent, place,
                                 ParticleStyle{.Source = "fx/spark",
                                               .Rate = 7,
                                               .Life = {0.6f, 1.1f},
                                               .Speed = {6, 24},
                                               .Size = {20, 40},
                                               .From = color,
                                               .To = Paper,
                                               .Area = Vec3(reach, 0)});
}

Widget& Spinner(GameObject& parent, Placement place, Color color) {
  return AddWidget<Drawing>(parent, place, [color](Painter& painter, const Rect& box) {
    // The bright arc covers 110 degrees and goes round in 0.9 seconds; halfway through it spans
    // 180 to 290 over the faint full ring.
    const float radius = std::min(box.Width(), box.Height()) * 0.4f, from = 360 * Cycle(0.9f);
    painter.DrawArc(box.Center(), radius, radius * 0.36f, 0, 360, color.Faded(0.25f));
    painter.DrawArc(box.Center(), radius, radius * 0.36f, from, from + 110, color);
  });
}

Widget& PointingHand(GameObject& parent, Placement place) {
  return AddWidget<Drawing>(parent, place, [hand = Picture("icons/hand")](Painter& painter, const Rect& box) {
    constexpr float Seconds = 1;
    constexpr float Size = 116;
    const Vec2 fingerTip(0.25f, 0.05f);
    // The ring grows from 14 to 60 and has faded out entirely by the time it starts again.
    painter.DrawArc(box.Center(), 14 + 46 * Cycle(Seconds), 6, 0, 360, Lime.Faded(1 - Cycle(Seconds)));
    // Subtracting the fingertip's place in the picture, 29 across and 5.8 down at this size, puts
    // the tip on the centre of the box. Swing is 0 when the ring starts, so the tap and the ring
    // coincide; half a second later the hand is (10, 24) away.
    const Vec2 corner = box.Center() - fingerTip * Size + Vec2(10, 24) * Swing(Seconds);
    painter.DrawPicture(hand, {corner, corner + Size});
  });
}

}  // namespace look
