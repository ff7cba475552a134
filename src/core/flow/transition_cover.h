// The look of the cover between screens.
#pragma once

namespace core {

class TransitionsController;

// Builds the cover below the controller's object and wires it in.
void BuildTransitionCover(TransitionsController& transitions);

}  // namespace core
