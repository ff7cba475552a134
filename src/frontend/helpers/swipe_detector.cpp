/*
 * Notes where and when a press began, and on release checks its length, speed and angle before
 * telling the home controller which way it went.
 */
#include "frontend/helpers/swipe_detector.h"

#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "frontend/home/new_home_controller.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float AngleRange = 30;
constexpr float MinSwipeDist = 50;  // pixels
constexpr float MinVelocity = 200;  // pixels a second

}  // namespace

void SwipeDetector::Update() {
  if (!SwipeEnabled) return;
  const PointerEvent& pointer = Input::Primary();
  if (Input::WentDown()) {
    // A press over no widget counts as one on the home screen.
    _swiping = !pointer.Over || pointer.Over->IsInside(Object());
    _startPosition = Screen::ToPixels(pointer.PressPosition);
    _swipeStartTime = Time::Now(Clock::Real);
  }
  if (Input::WentUp() && std::exchange(_swiping, false)) EndSwipe(Screen::ToPixels(pointer.Position));
}

void SwipeDetector::EndSwipe(Vec2 position) {
  const Vec2 way = position - _startPosition;
  const float distance = glm::length(way);
  // The distance needed grows with time: after 0.5 s it is 100 pixels, after 0.7 s 140. Below a
  // quarter of a second the fixed 50 decides.
  if (distance <= MinSwipeDist || distance <= MinVelocity * (Time::Now(Clock::Real) - _swipeStartTime)) return;
  // Absolute values fold all directions into 0 to 90 degrees, so left and right share one test.
  if (glm::degrees(std::atan2(std::abs(way.y), std::abs(way.x))) >= AngleRange) return;
  auto& home = *Object().Get<NewHomeController>();
  if (way.x > 0) {
    home.RightSwipeAction();
  } else {
    home.LeftSwipeAction();
  }
}

}  // namespace frontend
