/*
 * Runs opening and closing as one countdown whose direction is the active flag; the view moves
 * only while Tick is called.
 */
#include "xpromo/views/promo_view.h"

#include <algorithm>

namespace xpromo {
namespace {

// Tick divides by the duration, and a close that began at zero would count as finished and never
// deactivate the view.
constexpr float ShortestTransition = 0.01f;

}  // namespace

void PromoView::Open(float seconds) {
  BeginTransition(true, seconds);
  SetActive(true);
  ShowOpenness(0);
}

void PromoView::Close(float seconds) { BeginTransition(false, seconds); }

void PromoView::CloseAtOnce() {
  _isActive = false;
  _transitionTimer = 0;
  SetActive(false);
}

void PromoView::BeginTransition(bool opening, float seconds) {
  _isActive = Touchable = opening;
  _transitionDuration = _transitionTimer = seconds > 0 ? seconds : ShortestTransition;
}

void PromoView::Tick() {
  if (!IsIntransition()) return;
  _transitionTimer = std::max(_transitionTimer - engine::Time::Delta(engine::Clock::Real), 0.f);
  const float left = _transitionTimer / _transitionDuration;
  ShowOpenness(_isActive ? 1 - left : left);
  if (!_isActive && !IsIntransition()) SetActive(false);
}

}  // namespace xpromo
