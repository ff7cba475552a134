/*
 * Keeps a hole open around the target. LateUpdate lays four touch-catching blockers around its
 * present bounds, and Paint darkens the surroundings and frames the hole, both using Around to
 * split the area.
 */
#include "action/tutorials/spotlight.h"

#include "look/theme.h"

namespace action {

using namespace engine;

namespace {

constexpr float Halo = 7;
constexpr float FrameWidth = 6;

// What is left of `whole` above, below, left and right of the hole.
std::array<Rect, 4> Around(const Rect& whole, const Rect& hole) {
  // The upper and lower parts take the full width, the side parts just the hole's height, so
  // translucent fills don't overlap. A hole from 40 to 60 in a 100 square leaves 100 by 40 above
  // and 40 by 20 on the left.
  return {{{whole.Min, {whole.Max.x, hole.Min.y}},
           {{whole.Min.x, hole.Max.y}, whole.Max},
           {{whole.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
           {{hole.Max.x, hole.Min.y}, {whole.Max.x, hole.Max.y}}}};
}

}  // namespace

void Spotlight::Awake() {
  for (Ref<Widget>& blocker : _blockers) {
    blocker = Group(*this);
    blocker->CatchesTouches = true;
  }
}

void Spotlight::LateUpdate() {
  const auto parts = Around(Box(), _target->Bounds());
  // A target at or beyond the edge gives a part with no size or a negative one, hence the minimum
  // of 1.
  for (std::size_t i = 0; i < parts.size(); ++i)
    _blockers[i]->Place = At(anchor::TopLeft, parts[i].Min, glm::max(parts[i].Size(), Vec2(1)));
}

void Spotlight::Paint(Painter& painter, const Rect& box) {
  // The drawn hole is 7 wider on each side than the one that lets touches through.
  const Rect hole = _target->Bounds().Inset(-Halo);
  const Rect dimmed = _dimmed->Bounds();
  for (const Rect& part : Around({dimmed.Min, {dimmed.Max.x, box.Max.y}}, hole))
    painter.FillRect(part, look::Ink.Faded(0.55f));
  painter.FrameRounded(hole.Inset(-FrameWidth / 2), 22, FrameWidth, look::Lime);
}

}  // namespace action
