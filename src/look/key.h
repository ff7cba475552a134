// The game's button: a coloured key on a darker base, which sinks when pressed and greys out when not interactable.
// One loud key a screen.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "look/theme.h"

namespace look {

struct KeyStyle {
  Color Face;
  Color Label;
};

inline constexpr KeyStyle Loud{Red, Paper};
inline constexpr KeyStyle Plain{Paper, Ink};  // on the dark
inline constexpr KeyStyle Quiet{Sand, Ink};   // on paper
inline constexpr KeyStyle Golden{Gold, Ink};  // spends or earns
inline constexpr KeyStyle Go{Lime, Ink};
inline constexpr KeyStyle Cool{Blue, Paper};
inline constexpr KeyStyle Royal{Violet, Paper};
inline constexpr KeyStyle Fresh{Teal, Ink};
inline constexpr KeyStyle Dim{Night, Ice};  // a tab that is not chosen

// How far the face stands above the key's base, at the bottom of its box.
inline constexpr float KeyDepth = 9;

// Its items are laid out in a centred row on its face; change `Layout` for anything else.
class Key : public engine::Button {
 public:
  Key(engine::Placement place, KeyStyle style, engine::Handler handler);

  // The rounding of the corners of a key of that height.
  static float CornerRadius(float height);

  // Raised before the handler of any key, for the click that the game plays.
  static engine::Event<>& Clicked();

  // Each adds an item to the face.
  engine::Text& AddLabel(std::string text = {});
  engine::Image& AddIcon(engine::Picture picture, float size = 44);
  // A white picture, drawn in the label's colour.
  engine::Image& AddGlyph(engine::Picture picture, float size = 40);

  KeyStyle Style;
  // The first label.
  engine::Ref<engine::Text> Label;

 private:
  engine::Rect ContentBox(const engine::Rect& box) override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;
};

// A key with a label. An item without a height gets the standard one.
Key& Button(engine::GameObject& parent, engine::Placement place, KeyStyle style, engine::Handler handler,
            std::string text = {});

// A square key with a glyph such as "glyphs/back".
Key& IconButton(engine::GameObject& parent, engine::Placement place, engine::Picture glyph, engine::Handler handler,
                KeyStyle style = Plain);

// A plain key with a picture over a small label.
Key& TileButton(engine::GameObject& parent, engine::Placement place, engine::Picture icon, engine::Handler handler);

// In the screen's top left corner, and over the top right corner of a card.
Key& BackButton(engine::GameObject& screen, engine::Handler handler);
Key& CloseButton(engine::GameObject& card, engine::Handler handler);

// Invisible.
engine::Button& TapArea(engine::GameObject& parent, engine::Placement place, engine::Handler handler);

}  // namespace look
