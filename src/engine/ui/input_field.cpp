/*
 * Keeps the typed text as UTF-8 in `Value` and edits it by decoding it to code points, changing
 * those and encoding them again, so that limits and erasing work on characters, not bytes. One
 * shared reference names the focused field: a field claims it when enabled if no usable field
 * holds it, and also when pressed.
 */
#include "engine/ui/input_field.h"

#include "engine/render/font.h"

namespace engine {
namespace {

constexpr float Padding = 24;
constexpr float CaretWidth = 3;

Ref<InputField> focused;

}  // namespace

InputField::InputField(Placement place, const TextStyle& style) : Widget(place), _style(style) {
  CatchesTouches = true;
}

// A disabled field reads as null here but keeps the reference, so it has the focus again if it
// comes back before another field claims it.
InputField* InputField::Focused() { return focused && focused->IsActiveAndEnabled() ? focused.Get() : nullptr; }

void InputField::Focus() { focused = this; }

void InputField::OnEnable() {
  if (!Focused()) Focus();
}

void InputField::Append(std::string_view typed) {
  std::u32string text = DecodeUtf8(Value);
  for (const char32_t character : DecodeUtf8(typed)) {
    // Line breaks and other characters below the space are dropped, and text past `MaxLength` is
    // cut off, not refused as a whole.
    if (character >= U' ' && text.size() < MaxLength) text += character;
  }
  Value = EncodeUtf8(text);
  Changed.Raise();
}

void InputField::EraseLast() {
  std::u32string text = DecodeUtf8(Value);
  if (text.empty()) return;
  text.pop_back();
  Value = EncodeUtf8(text);
  Changed.Raise();
}

void InputField::PaintOver(Painter& painter, const Rect& box) {
  const Font& font = *_style.Face;
  std::u32string text = DecodeUtf8(Value);
  if (Secret) text.assign(text.size(), U'•');
  float width = 0;
  for (const char32_t character : text) width += font.Advance(character) * _style.Size;

  // A long text slides left, so that its end stays in view.
  const Rect inner = Insets(Padding, 0).Shrink(box);
  // Room for the caret is kept at the end: with `inner` from 0 to 200 and a text 250 wide, the pen
  // starts at -56, the text ends at 194 and the caret is centred at 197.
  const Vec2 pen(std::min(inner.Min.x, inner.Max.x - width - 2 * CaretWidth),
                 box.Center().y + font.CapHeight() * _style.Size / 2);
  painter.ClipTo(inner);
  if (text.empty())
    painter.DrawGlyphs(font, _style.Size, DecodeUtf8(Placeholder), pen + Vec2(2 * CaretWidth, 0),
                       _style.Ink.Faded(0.4f));
  painter.DrawGlyphs(font, _style.Size, text, pen, _style.Ink);
  // Lit for the first 0.6 of each second of real time.
  if (Focused() == this && glm::fract(Time::Now(Clock::Real)) < 0.6) {
    painter.FillRect(Rect::Around({pen.x + width + CaretWidth, box.Center().y}, {CaretWidth, _style.Size * 1.1f}),
                     _style.Ink);
  }
}

}  // namespace engine
