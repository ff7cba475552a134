// The layout that the three result screens share.
#pragma once

#include <functional>

#include "look/kit.h"

namespace frontend {

class ResultScreen;

// Makes `body` the column of a result screen and adds its header, which takes the room that the panels leave.
engine::Widget& AddResultHeader(engine::Widget& body);

// The card with the run's totals, the doublers and the experience bar, wired into `screen`.
engine::Shape& AddCollectedPanel(engine::GameObject& column, ResultScreen& screen);

// Calls back once the cards have popped in and the bar is in view.
void WhenBarIsShown(ResultScreen& screen, std::function<void()> shown);

}  // namespace frontend
