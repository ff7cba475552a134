/*
 * Scrolls by shifting the content box by one offset along the layout's axis. While a drag lasts,
 * `OnDrag` moves the offset and `Update` turns the distance gathered in each frame into a
 * velocity. After it, `Update` coasts on that velocity and springs back into range, or, when
 * paging, eases towards the current page.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

// Rates at which a difference dies away, per second.
constexpr float CoastDecay = 3;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 25;

constexpr float OverDragResistance = 0.35f;
constexpr float WheelStep = 110;
// A flick picks the page that it would reach in this many seconds.
constexpr float FlickLookAhead = 0.25f;

// Exponential, so that the result does not hang on the frame rate: at a rate of 14, a difference
// of 100 is about 79 after a sixtieth of a second. The snap near the goal lets the motion end.
float Approach(float value, float goal, float rate) {
  const float left = (value - goal) * std::exp(-rate * Time::Delta(Clock::Real));
  return std::abs(left) < 0.2f ? goal : goal + left;
}

}  // namespace

ScrollView::ScrollView(Placement place, Arrangement layout) : Widget(place) {
  Layout = layout;
  ClipsChildren = CatchesTouches = true;
}

float ScrollView::ContentLength(const Rect& box) {
  // Never shorter than the view, so the range of offsets cannot turn negative for a short list.
  return std::max(Measure(Axis() == 0 ? INFINITY : box.Width())[Axis()], box.Size()[Axis()]);
}

Rect ScrollView::ContentBox(const Rect& box) {
  Rect content = box;
  content.Min[Axis()] -= _offset;
  content.Max[Axis()] = content.Min[Axis()] + ContentLength(box);
  return content;
}

std::vector<Widget*> ScrollView::Pages() const {
  std::vector<Widget*> pages = ChildWidgets();
  std::erase_if(pages, [](const Widget* child) { return !child->Place.IsItem; });
  if (!HasEndPieces) return pages;
  // With fewer than two items the trimmed range would run backwards.
  return pages.size() < 2 ? std::vector<Widget*>() : std::vector(pages.begin() + 1, pages.end() - 1);
}

// Adding the offset cancels the shift that the boxes already have: an item 50 past the middle at
// offset 300 needs 350, wherever the view stands.
float ScrollView::CenteringOffset(Widget& inner) { return _offset + (inner.Box().Center() - Box().Center())[Axis()]; }

Vec2 ScrollView::Range() {
  // When paging, the ends are where the first and last page are centred, which may lie outside the
  // plain range.
  if (const auto pages = Pages(); Paging && !pages.empty()) {
    return {CenteringOffset(*pages.front()), CenteringOffset(*pages.back())};
  }
  const Rect box = Box();
  return {0, ContentLength(box) - box.Size()[Axis()]};
}

void ScrollView::SetOffset(float offset) {
  _offset = offset;
  _velocity = 0;
}

float ScrollView::OffsetFor(Widget& inner) {
  const Vec2 range = Range();
  return glm::clamp(CenteringOffset(inner), range.x, range.y);
}

void ScrollView::ScrollTo(Widget& inner) {
  if (Paging) {
    GoToPage(PageNear(CenteringOffset(inner)), false);
  } else {
    SetOffset(OffsetFor(inner));
  }
}

int ScrollView::PageNear(float offset) {
  const auto pages = Pages();
  // Gives 0 when there are no pages; `GoToPage` checks for that case itself.
  const auto nearest =
      std::ranges::min_element(pages, {}, [&](Widget* page) { return std::abs(CenteringOffset(*page) - offset); });
  return static_cast<int>(nearest - pages.begin());
}

void ScrollView::GoToPage(int page, bool animated) {
  const auto pages = Pages();
  if (pages.empty()) return;
  page = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
  // An animated change only sets the page, and `Update` then moves the offset there.
  if (!animated) SetOffset(CenteringOffset(*pages[page]));
  // The new page is stored before the event is raised, so listeners already see it in
  // `CurrentPage`, and choosing the same page again raises nothing.
  if (std::exchange(_page, page) != page) PageChanged.Raise(page);
}

void ScrollView::Start() {
  if (Paging) GoToPage(_page, false);
}

void ScrollView::Update() {
  const float delta = Time::Delta(Clock::Real);
  if (_dragging) {
    // A pointer held still adds no distance, so the velocity dies away and letting go then causes
    // no coasting. In a frame of no length the distance is kept for the next one.
    if (delta > 0) _velocity = Approach(_velocity, std::exchange(_dragged, 0) / delta, VelocitySmoothing);
    return;
  }
  if (Paging) {
    const auto pages = Pages();
    if (pages.empty()) return;
    // Items may have been removed since the page was chosen, hence the bound.
    _offset = Approach(_offset, CenteringOffset(*pages[std::min<std::size_t>(_page, pages.size() - 1)]), SpringRate);
    return;
  }
  if (_offset == 0 && _velocity == 0) return;
  _offset += _velocity * delta;
  const Vec2 range = Range();
  const float inside = glm::clamp(_offset, range.x, range.y);
  // Beyond the ends the velocity dies at 28 a second instead of 3, so the spring soon wins over
  // the coasting.
  _velocity = Approach(_velocity, 0, inside == _offset ? CoastDecay : 2 * SpringRate);
  _offset = Approach(_offset, inside, SpringRate);
}

bool ScrollView::TakesDrag(const PointerEvent& event) {
  const Vec2 moved = glm::abs(event.Position - event.PressPosition);
  // A mostly crosswise drag is declined; an exact diagonal is taken.
  return moved[Axis()] >= moved[1 - Axis()];
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // The first event of a drag clears what an earlier motion left behind.
  if (!std::exchange(_dragging, true)) _velocity = _dragged = 0;
  const Vec2 range = Range();
  // In a scaled view the content still keeps pace with the pointer.
  const float moved = event.Delta[Axis()] / std::max(Object().Scale()[Axis()], 0.1f);
  // Past an end, 100 units of pointer travel move the content by only 35.
  const float step = -moved * (_offset < range.x || _offset > range.y ? OverDragResistance : 1);
  _offset += step;
  _dragged += step;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  // The velocity is projected ahead to choose a page, but at most one away from the nearest: a
  // flick from page 2 that would reach 5 stops at 3.
  _dragging = false;
  if (Paging)
    GoToPage(std::clamp(PageNear(_offset + _velocity * FlickLookAhead), PageNear(_offset) - 1, PageNear(_offset) + 1));
}

bool ScrollView::OnWheel(float notches) {
  if (Paging) {
    GoToPage(_page + (notches < 0 ? 1 : -1));
  } else {
    const Vec2 range = Range();
    // The wheel stops at the ends instead of pulling past them, and `SetOffset` ends any coasting.
    SetOffset(glm::clamp(_offset - notches * WheelStep, range.x, range.y));
  }
  return true;
}

}  // namespace engine
