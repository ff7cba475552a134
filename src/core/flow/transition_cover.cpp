/*
 * Paints the cover between screens as wipes in two colours and registers each as a pair of
 * animator states. Playing a state calls Close or Open on the one Cover widget, which tweens
 * Coverage between 0 and 1, and Paint turns that number into an accent layer, an ink layer and an
 * emblem. BuildTransitionCover must run before the controller plays a transition, since it hands
 * over the animator and the touch block.
 */
#include "core/flow/transition_cover.h"

#include <fmt/format.h>

#include "core/flow/transitions_controller.h"
#include "engine/scene/animator.h"
#include "look/kit.h"

namespace core {

using namespace engine;

namespace {

constexpr int AboveEveryScreen = 1000;

// Paints a pattern in one colour. It shows nothing at `t` 0 and hides the whole box at 1.
using Wipe = void (*)(Painter& painter, const Rect& box, float t, Color color);

// The progress of one piece of a pattern, which starts late by `order` (0 to 1) times `spread`.
float Staggered(float t, float order, float spread) {
  // With `spread` 0.4, a piece of order 0 runs from t 0 to 0.6 and one of order 1 from 0.4 to 1,
  // so at t 0.7 the latter stands at 0.5. `spread` must stay below 1, or the division breaks.
  return glm::clamp((t - order * spread) / (1 - spread), 0.f, 1.f);
}

// Half the diagonal, so a circle of this radius around the centre just covers the corners: 500 for
// a box of 600 by 800.
float Reach(const Rect& box) { return glm::length(box.Size()) / 2; }

// Gives `paint` the centre and size of a cell and its place from 0 to 1 along each axis; four
// columns give 0, 1/3, 2/3 and 1. Each count must be at least 2, because the place divides by the
// count less one.
template <class PaintCell>
void ForEachCell(const Rect& box, Vec2 counts, PaintCell paint) {
  const Vec2 size = box.Size() / counts;
  for (float y = 0; y < counts.y; ++y) {
    for (float x = 0; x < counts.x; ++x)
      paint(box.Min + size * Vec2(x + 0.5f, y + 0.5f), size, Vec2(x, y) / (counts - 1.f));
  }
}

// The cards turn about a point 360 below the box. They start stacked at -100 degrees and spread to
// between -44 and 44, which is 17.6 degrees apart for six cards, while they grow longer. The paper
// edge fades into the card colour, so no lines remain at t 1.
void Fan(Painter& painter, const Rect& box, float t, Color color) {
  constexpr int Cards = 6;
  const Vec2 hand(box.Center().x, box.Max.y + 360);
  for (int card = 0; card < Cards; ++card) {
    const Painter::Scope scope(painter);
    painter.Transform(Affine::About(hand, Vec2(1), Mix(-100.f, -44.f + 88.f * card / (Cards - 1), t)));
    const Rect face{hand - Vec2(300, Mix(0.6f, 1.5f, t) * box.Height()), hand + Vec2(300, 0)};
    painter.FillRounded(face, 60, color);
    painter.FrameRounded(face, 60, 16, Mix(look::Paper, color, t * t * t));
  }
}

void Iris(Painter& painter, const Rect& box, float t, Color color) {
  const float width = t * Reach(box);
  // The outer edge stays at Reach while the ring thickens inwards, so the radius of its middle
  // line shrinks by half the width. At t 1 the hole is closed.
  painter.DrawArc(box.Center(), Reach(box) - width / 2, width, 0, 360, color);
}

void Star(Painter& painter, const Rect& box, float t, Color color) {
  Vec2 points[10];
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::radians(36.f * i + 110 * t);
    // Even points are tips at twice the radius of the odd, inner corners. At t 1 the inner corners
    // lie at Reach, so even the notches of the star clear the box.
    points[i] = box.Center() + t * t * Reach(box) * (i % 2 ? 1 : 2) * Vec2(std::sin(angle), -std::cos(angle));
  }
  painter.FillPolygon(points, color);
}

void Stripes(Painter& painter, const Rect& box, float t, Color color) {
  constexpr int Count = 9;
  painter.Transform(Affine::About(box.Center(), Vec2(1), -28));
  const Rect field = Rect::Around(box.Center(), Vec2(2 * Reach(box)));
  const float height = field.Height() / Count;
  for (int i = 0; i < Count; ++i) {
    // As 4 and 9 share no factor, `i * 4 % Count` gives each stripe its own turn: 0, 4, 8, 3, 7,
    // 2, 6, 1, 5. Neighbours therefore never start together.
    const float shift = (1 - Staggered(t, i * 4 % Count / (Count - 1.f), 0.4f)) * field.Width();
    const Vec2 center(field.Center().x - shift, field.Min.y + height * (i + 0.5f));
    painter.FillRounded(Rect::Around(center, {field.Width(), height + 2}), height / 2, color);
  }
}

void Deal(Painter& painter, const Rect& box, float t, Color color) {
  ForEachCell(box, {4, 6}, [&](Vec2 center, Vec2 size, Vec2 place) {
    // Rows weigh twice as much as columns: the top right cell has order 1/3, the bottom left 2/3
    // and the bottom right 1.
    const float turned = Staggered(t, (place.x + 2 * place.y) / 3, 0.6f);
    if (turned <= 0) return;
    const Painter::Scope scope(painter);
    painter.Transform(Affine::About(center, {turned, Mix(0.7f, 1.f, turned)}, 24 * (1 - turned)));
    // Each card reaches 8 beyond its cell on every side, which brings the cell's corner inside the
    // rounding of 22 (14 times the root of 2 is about 19.8). Smaller overlaps can leave holes
    // between four cards.
    painter.FillRounded(Rect::Around(center, size + 16.f), 22, color);
  });
}

void Arrow(Painter& painter, const Rect& box, float t, Color color) {
  // At t 0 the tip just touches the bottom of the box, and at t 1 the shoulders reach its top. The
  // foot lies 1 below the lowest shoulder, so the outline never folds over.
  const float head = box.Width() * 0.5f, shoulder = box.Max.y + head - t * (box.Height() + head);
  const float foot = box.Max.y + head + 1;
  const Vec2 points[] = {{box.Center().x, shoulder - head},
                         {box.Max.x, shoulder},
                         {box.Max.x, foot},
                         {box.Min.x, foot},
                         {box.Min.x, shoulder}};
  painter.FillPolygon(points, color);
}

void Dots(Painter& painter, const Rect& box, float t, Color color) {
  ForEachCell(box, {5, 9}, [&](Vec2 center, Vec2 size, Vec2 place) {
    const Painter::Scope scope(painter);
    painter.Transform(Affine::About(center, Vec2(Staggered(t, 1 - place.y, 0.55f))));
    // The diameter is the cell's diagonal, so a full dot covers its cell, corners included. The
    // bottom row grows first.
    painter.FillRounded(Rect::Around(center, Vec2(glm::length(size))), 999, color);
  });
}

void Doors(Painter& painter, const Rect& box, float t, Color color) {
  constexpr int Teeth = 8;
  // The extra `slant` keeps the teeth outside the box at t 0. `lean` is the same for both sides,
  // so the two edges coincide at t 1.
  const float pitch = box.Height() / Teeth, slant = pitch * 0.3f, gap = (1 - t) * (box.Width() / 2 + slant);
  for (int tooth = 0; tooth < Teeth; ++tooth) {
    const float top = box.Min.y + pitch * tooth, lean = tooth % 2 ? slant : -slant;
    for (const float side : {-1.f, 1.f}) {
      const float edge = box.Center().x + side * gap, wall = box.Center().x + side * box.Width();
      const Vec2 points[] = {
          {edge + lean, top - 1}, {wall, top - 1}, {wall, top + pitch + 1}, {edge - lean, top + pitch + 1}};
      painter.FillPolygon(points, color);
    }
  }
}

struct Variant {
  Wipe Pattern;
  Color Accent;
};

// The position gives the number in the state names, from 1. Keep as many entries as VariantCount:
// a missing one would be left with a null Pattern.
constexpr Variant Variants[TransitionsController::VariantCount] = {
    {Fan, look::Red},   {Iris, look::Teal},  {Star, look::Gold},   {Stripes, look::Violet},
    {Deal, look::Blue}, {Arrow, look::Teal}, {Dots, look::Violet}, {Doors, look::Gold},
};

// Every variant closes to the same picture, so any of them can open what another has closed.
class Cover : public Widget {
 public:
  using Widget::Widget;

  Tween Close(const Variant& variant) { return Run(variant, false); }

  Tween Open(const Variant& variant) {
    Coverage = 1;
    return Run(variant, true);
  }

  float Coverage = 0;

 private:
  // How far the accent runs ahead of the ink, and from where on the emblem shows.
  static constexpr float AccentLead = 0.25f;
  static constexpr float EmblemStart = 0.75f;

  Tween Run(const Variant& variant, bool opening) {
    _variant = &variant;
    _opening = opening;
    return FieldTo(*this, Coverage, opening ? 0 : 1, TransitionsController::HalfSeconds, Ease::Linear)
        .RealTime()
        .Late();
  }

  // The accent finishes at Coverage 0.75 and the ink starts at 0.25; at 0.5 they stand at 2/3 and
  // 1/3. An opening runs this backwards, so the ink leaves first. The emblem grows over the last
  // quarter.
  void Paint(Painter& painter, const Rect& box) override {
    if (Coverage <= 0) return;
    if (Coverage < 1) {
      PaintLayer(painter, box, Staggered(Coverage, 0, AccentLead), _variant->Accent);
      PaintLayer(painter, box, Staggered(Coverage, 1, AccentLead), look::Ink);
    } else {
      painter.FillRect(box, look::Ink);
    }
    const float shown = Staggered(Coverage, 1, EmblemStart);
    painter.Transform(Affine::About(box.Center(), Vec2(shown), -30 * (1 - shown)));
    painter.DrawPicture(_emblem, Rect::Around(box.Center(), Vec2(180)));
  }

  void PaintLayer(Painter& painter, const Rect& box, float t, Color color) const {
    if (t <= 0) return;
    // Keeps a turn that a pattern makes without a scope of its own, as Stripes does, from reaching
    // the next layer.
    const Painter::Scope scope(painter);
    // Turned about, an opening leaves on the far side from where its closing comes in.
    if (_opening) painter.Transform(Affine::About(box.Center(), Vec2(1), 180));
    _variant->Pattern(painter, box, t, color);
  }

  const Variant* _variant = Variants;
  bool _opening = false;
  Picture _emblem = "icons/cards";
};

}  // namespace

void BuildTransitionCover(TransitionsController& transitions) {
  auto& canvas = transitions.Object().AddChild("TransitionCanvas").Add<Canvas>(AboveEveryScreen);
  auto& cover = AddWidget<Cover>(canvas, Fill());

  Widget& block = Group(canvas);
  block.CatchesTouches = true;
  block.SetActive(false);
  transitions.BlockImage = block;

  auto& animator = canvas.Object().Add<Animator>();
  transitions.NewTransitionAnimator = animator;
  int number = 0;
  for (const Variant& variant : Variants) {
    ++number;
    // Capturing by reference is sound for `variant` and `cover`, which refer to the static table
    // and the widget. `number` is a local and must not be captured this way.
    animator.AddState(fmt::format("NewTransitionIn-{}", number), [&] { return cover.Close(variant); });
    animator.AddState(fmt::format("NewTransitionOut-{}", number), [&] { return cover.Open(variant); });
  }
  animator.AddState("NewTransitionOut-default", [&cover] {
    cover.Coverage = 0;
    return Sequence();
  });
}

}  // namespace core
