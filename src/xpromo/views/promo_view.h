// What the module's four views share: each opens and closes over a time, driven by the module's tick on real time, and
// is inactive while it is closed.
#pragma once

#include "engine/ui/widget.h"

namespace xpromo {

class PromoView : public engine::Widget {
 public:
  using Widget::Widget;

  // Open or opening.
  bool IsActive() const { return _isActive; }
  bool IsIntransition() const { return _transitionTimer > 0; }
  virtual void Tick();

 protected:
  void Open(float seconds);
  void Close(float seconds);
  // Over the time that it took to open.
  void Close() { Close(_transitionDuration); }
  void CloseAtOnce();

  // Puts the view that far from closed (0) to open (1). By default it fades.
  virtual void ShowOpenness(float openness) { Alpha = openness; }

 private:
  void BeginTransition(bool opening, float seconds);

  bool _isActive = false;
  float _transitionDuration = 0;
  float _transitionTimer = 0;
};

}  // namespace xpromo
