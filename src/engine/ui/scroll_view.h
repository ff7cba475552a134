// A clipped window onto a longer row, column or grid, moved by dragging or the wheel. It coasts and springs back.
//
// Add the list's items to the view itself: its `Layout` arranges them. With `Paging` it comes to rest with one item in
// the middle.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Widget, public PointerListener {
 public:
  // A `Row` scrolls sideways, anything else up and down.
  ScrollView(Placement place, Arrangement layout);

  // How far the content has moved out at the start.
  float Offset() const { return _offset; }
  void SetOffset(float offset);
  // The offset that shows a descendant as near to the middle as the ends allow.
  float OffsetFor(Widget& inner);
  void ScrollTo(Widget& inner);

  int PageCount() const { return static_cast<int>(Pages().size()); }
  int CurrentPage() const { return _page; }
  void GoToPage(int page, bool animated = true);

  bool Paging = false;
  // The first and the last item are not pages.
  bool HasEndPieces = false;
  Event<int> PageChanged;

 private:
  int Axis() const { return Layout.Flow == Arrangement::Kind::Row ? 0 : 1; }
  std::vector<Widget*> Pages() const;
  float ContentLength(const Rect& box);
  float CenteringOffset(Widget& inner);
  // The least and the greatest offset at rest.
  Vec2 Range();
  int PageNear(float offset);

  Rect ContentBox(const Rect& box) override;
  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent&) override { _velocity = 0; }
  bool TakesDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

  float _offset = 0;
  float _velocity = 0;
  float _dragged = 0;  // in this frame
  bool _dragging = false;
  int _page = 0;
};

}  // namespace engine
