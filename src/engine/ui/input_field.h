// One line of text that the player types. It has the focus from when it is shown or pressed.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Widget, public PointerListener {
 public:
  InputField(Placement place, const TextStyle& style);

  // The field that typing goes to, or null.
  static InputField* Focused();
  void Focus();

  void Append(std::string_view typed);
  void EraseLast();

  std::string Value;
  std::string Placeholder;
  // In characters.
  std::size_t MaxLength = 64;
  // Shows dots.
  bool Secret = false;
  Event<> Changed;
  Event<> Submitted;

 private:
  void OnEnable() override;
  void OnPointerDown(const PointerEvent&) override { Focus(); }
  void PaintOver(Painter& painter, const Rect& box) override;

  TextStyle _style;
};

}  // namespace engine
