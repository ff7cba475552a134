/*
 * Builds the ring that marks a touched object: a child, hidden until EnableTouchedIndicator
 * switches it on, whose pulsing circle keeps the given colour and radius.
 */
#include "action/stage/touchable.h"

#include "action/effects/sketch.h"

namespace action {

using namespace engine;

void Touchable::AddTouchedIndicator(Color color, float radius) {
  TouchedIndicatorContainer = Object().AddChild("", Up * 0.15f);
  TouchedIndicatorContainer->SetActive(false);
  AddSketch(*TouchedIndicatorContainer,
            [=](const Pen& pen) { pen.Circle({}, radius + 0.06f * Pen::Pulse(2), 0.075f, color); });
}

}  // namespace action
