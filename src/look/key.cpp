/*
 * Makes and paints the game's keys. The constructor wraps the handler so that a press raises the
 * shared Clicked event first, and the factory functions below differ mainly in the layout and
 * items they put on the face. ContentBox gives the face's rectangle both to the layout and to
 * Paint, which is why labels and glyphs sink together with the face.
 */
#include "look/key.h"

#include <algorithm>

namespace look {

using namespace engine;

namespace {

constexpr float Travel = 7;
constexpr Color Disabled = Color::Hex(0xB4B0BE);

// A key with an empty handler still raises Clicked; only the call itself is skipped.
Handler WithClick(Handler handler) {
  return {handler.Name, [call = std::move(handler.Call)] {
            Key::Clicked().Raise();
            if (call) call();
          }};
}

}  // namespace

Key::Key(Placement place, KeyStyle style, Handler handler)
    : engine::Button(place, WithClick(std::move(handler))), Style(style) {
  Layout = Row(10, {16, 4}, Align::Center);
}

// One event shared by all keys, created on first use, so subscribing does not depend on the order
// in which statics are initialised.
Event<>& Key::Clicked() {
  static Event<> clicked;
  return clicked;
}

Text& Key::AddLabel(std::string text) {
  const float height = Place.Size.y > 0 ? Place.Size.y : ButtonHeight;
  // A height of 80 gives a size of 31.2. Below about 64 the lower limit of 25 holds, and above
  // about 102 the upper limit of 40.
  const float size = std::clamp(height * 0.39f, 25.f, 40.f);
  Text& label = AddWidget<Text>(*this, Item(), Subheading().Sized(size).In(Style.Label).Upper(), std::move(text));
  if (!Label) Label = label;
  return label;
}

Image& Key::AddIcon(Picture picture, float size) {
  return AddWidget<Image>(*this, Item(size, size), std::move(picture));
}

Image& Key::AddGlyph(Picture picture, float size) {
  return AddWidget<Image>(*this, Item(size, size), std::move(picture), Style.Label);
}

float Key::CornerRadius(float height) { return std::min(height * 0.24f, 22.f); }

Rect Key::ContentBox(const Rect& box) {
  // In a box 80 high the face spans 0 to 71, and 7 to 78 while held. Travel must stay below
  // KeyDepth, or the pressed face would cover the base and leave the box.
  return Rect{box.Min, box.Max - Vec2(0, KeyDepth)}.Moved({0, IsHeld() ? Travel : 0});
}

void Key::Paint(Painter& painter, const Rect& box) {
  const Color face = Interactable ? Style.Face : Disabled;
  const float radius = CornerRadius(box.Height());
  // The base starts only as high as its rounded corners need, hidden behind the face: at height 80
  // the radius is 19.2 and the base begins at 32.6. In boxes lower than about 35 the first term
  // takes over and keeps the base from rising above KeyDepth.
  const float baseTop = std::max(box.Min.y + KeyDepth, box.Max.y - 2 * radius - KeyDepth);
  PaintShape(painter, {{box.Min.x, baseTop}, box.Max}, {Mix(face, Ink, 0.45f), radius, Outline, Ink});
  PaintShape(painter, ContentBox(box), {face, radius, Outline, Ink});
}

Key& Button(GameObject& parent, Placement place, KeyStyle style, Handler handler, std::string text) {
  // Must happen before the key is made, since AddLabel derives the text size from the key's
  // height.
  if (place.IsItem && place.Size.y == 0) place.Size.y = ButtonHeight;
  Key& key = AddWidget<Key>(parent, place, style, std::move(handler));
  key.AddLabel(std::move(text));
  return key;
}

Key& IconButton(GameObject& parent, Placement place, Picture glyph, Handler handler, KeyStyle style) {
  Key& key = AddWidget<Key>(parent, place, style, std::move(handler));
  key.Layout.Padding = 0;
  // A place that gives no height still gets a visible glyph, sized from SmallestTarget.
  key.AddGlyph(std::move(glyph), std::max(place.Size.y, SmallestTarget) * 0.52f);
  return key;
}

Key& TileButton(GameObject& parent, Placement place, Picture icon, Handler handler) {
  Key& key = AddWidget<Key>(parent, place, Plain, std::move(handler));
  // The label keeps clear of the rounded corners.
  key.Layout = Column(0, {16, 8, 16, 6}, Align::Center);
  key.AddIcon(std::move(icon), 60);
  // Set by hand because this small caption bypasses AddLabel, which would otherwise fill in Label.
  key.Label = AddWidget<Text>(key, Item(0, 28), Caption().In(Ink), "");
  return key;
}

Key& BackButton(GameObject& screen, Handler handler) {
  return IconButton(screen, At(anchor::TopLeft, {Margin, Margin}, {84, 80}), "glyphs/back", std::move(handler));
}

Key& CloseButton(GameObject& card, Handler handler) {
  return IconButton(card, At(anchor::TopRight, {14, -22}, {76, 76}), "glyphs/close", std::move(handler), Quiet);
}

// A bare engine button, not a Key, so tapping it does not raise Key::Clicked.
engine::Button& TapArea(GameObject& parent, Placement place, Handler handler) {
  return AddWidget<engine::Button>(parent, place, std::move(handler));
}

}  // namespace look
