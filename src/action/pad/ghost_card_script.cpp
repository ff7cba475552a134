/*
 * Drives a second view of a card that flies in its place. Its flights are tweens of the placement
 * offset, and Update reads the sideways speed back from that offset to lean the view, while its
 * width glides to what is wanted. Once the card it belongs to is gone, the ghost destroys itself
 * on its next update.
 */
#include "action/pad/ghost_card_script.h"

#include <algorithm>
#include <cmath>

#include "action/pad/card_script.h"
#include "core/tuning/constants.h"
#include "engine/ui/widget_tweens.h"
#include "look/theme.h"

namespace action {

using namespace engine;

namespace {

constexpr float GlideRate = 16;
// It leans into its flight: degrees for each unit a second sideways.
constexpr float Lean = 0.012f;
constexpr float MostLean = 14;

}  // namespace

GhostCardScript::GhostCardScript(Placement place, action::CardScript& card)
    : CardView(place, *card.Card), CardScript(card) {
  Face = card.Face;
}

void GhostCardScript::MoveUnder(Widget& parent) {
  // The centre is noted and put back because the same offset means another spot under the new
  // parent. `_lastOffset` follows, or Update would take the jump in offset for a burst of speed
  // and lean the ghost.
  const Vec2 center = Center();
  Object().SetParent(parent);
  SetCenter(center);
  _lastOffset = Place.Offset;
}

// Measured from its parent, so that it arrives also when the pad slides meanwhile.
Tween GhostCardScript::FlyToCard(float seconds) {
  const Vec2 goal = Place.Offset + CardScript->Center() - Center();
  return SlideTo(*this, goal, seconds, core::Constants::EASE_CARD_MOVEMENT_DEFAULT);
}

void GhostCardScript::Update() {
  if (!CardScript) {
    Destroy(*this);
    return;
  }
  const float seconds = Time::Delta(Clock::Real);
  // A frame of no length would divide by zero in the speed below.
  if (seconds <= 0) return;
  // The share of the gap closed this frame, so that the glide looks alike at any frame rate: at
  // 1/60 of a second it is 1 - e^(-16/60), about 23%.
  const float glide = 1 - std::exp(-GlideRate * seconds);
  // 1000 units a second give 12 degrees; from about 1167 the clamp holds the lean at 14.
  const float speed = (Place.Offset.x - std::exchange(_lastOffset, Place.Offset).x) / seconds;
  Rotation = Mix(Rotation, std::clamp(speed * Lean, -MostLean, MostLean), glide);
  if (std::abs(Rotation) < 0.05f) Rotation = 0;
  VisibleWidth = Mix(VisibleWidth, WantedWidth, glide);
}

void GhostCardScript::Paint(Painter& painter, const Rect& box) {
  painter.FillRounded(box.Moved({-4, 4}), CardCornerRadius, look::Ink.Faded(0.35f));
  CardView::Paint(painter, box);
}

}  // namespace action
