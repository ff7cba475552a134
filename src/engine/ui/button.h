// An area that calls a handler when it is clicked. It draws nothing itself; `look` has the visible ones.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/input.h"
#include "engine/ui/widget.h"

namespace engine {

struct Handler {
  // Becomes the name of the button's object, by which the driver finds it.
  std::string Name;
  std::function<void()> Call;
};

// A member function of a component as a handler, with any arguments copied. It is not called once the component is
// gone.
#define HANDLER(component, Method, ...)                                                            \
  ::engine::Handler {                                                                              \
#Method, (component).Owned(std::bind_front([target = &(component)](const auto&... arguments) { \
      target->Method(arguments...);                                                                \
    } __VA_OPT__(, ) __VA_ARGS__))                                                                 \
  }

class Button : public Widget, public PointerListener {
 public:
  Button(Placement place, Handler handler) : Widget(place), _handler(std::move(handler)) { CatchesTouches = true; }

  bool IsHeld() const { return _held && Interactable; }

  bool Interactable = true;

 private:
  void Awake() override {
    if (Object().Name().empty()) Object().SetName(_handler.Name);
  }

  void OnPointerDown(const PointerEvent&) override { _held = true; }
  void OnPointerUp(const PointerEvent&) override { _held = false; }
  void OnClick(const PointerEvent&) override {
    if (Interactable && _handler.Call) _handler.Call();
  }

  Handler _handler;
  bool _held = false;
};

}  // namespace engine
