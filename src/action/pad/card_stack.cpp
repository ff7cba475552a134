/*
 * Draws the edges that make a pile look thick, and shows the empty slot when no card lies there or
 * the pile is scaled down. Cards away as ghosts do not count, though they are still children.
 */
#include "action/pad/card_stack.h"

#include <algorithm>

namespace action {

using namespace engine;

namespace {

constexpr int MostEdges = 3;
constexpr float EdgeHeight = 4.5f;
constexpr float EdgePictureHeight = 22;

// Not away as a ghost.
bool LiesHere(const GameObject* card) { return card->Get<Widget>()->Alpha >= 1; }

}  // namespace

void CardStack::LateUpdate() {
  _emptySlot->SetActive(Object().LocalScale().x < 1 || std::ranges::none_of(Object().Children(), LiesHere));
}

void CardStack::Paint(Painter& painter, const Rect& box) {
  const Rect strip{{box.Min.x, box.Max.y - EdgePictureHeight}, box.Max};
  const auto cards = static_cast<int>(std::ranges::count_if(Object().Children(), LiesHere));
  // Lowest edge first, so higher ones overlap it. Five cards give edges at 12, 7.5 and 3 units;
  // one card or none gives no edge.
  for (int edge = std::min(cards - 1, MostEdges); edge > 0; --edge) {
    const Rect seen = strip.Moved({0, EdgeHeight * static_cast<float>(edge) - 1.5f});
    painter.DrawPicture("cards/edge", seen);
  }
}

}  // namespace action
