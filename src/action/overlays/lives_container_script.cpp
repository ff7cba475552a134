/*
 * Shows lives as a row of icons: SetLivesAmount() rebuilds the row, and SetRemainingLivesAmount()
 * then lights the first ones and darkens the rest.
 */
#include "action/overlays/lives_container_script.h"

#include "look/theme.h"

namespace action {

using namespace engine;

LifeUnitScript::LifeUnitScript(Placement place) : Image(place, "icons/life", look::Indigo) {}

void LifeUnitScript::PaintOver(Painter& painter, const Rect& box) {
  if (_on) painter.DrawPicture(Source, box);
}

void LivesContainerScript::SetLivesAmount(int amount) {
  DestroyChildren(*this);
  for (int i = 0; i < amount; ++i) AddWidget<LifeUnitScript>(*this, Item(44, 44));
}

void LivesContainerScript::SetRemainingLivesAmount(int remaining) {
  // With 2 of 3 remaining, siblings 0 and 1 stay bright and 2 goes dark.
  for (GameObject* life : Object().Children()) life->Get<LifeUnitScript>()->SetStatus(life->SiblingIndex() < remaining);
}

}  // namespace action
