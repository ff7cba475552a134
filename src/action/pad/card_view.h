// The face of a card. It is drawn for 140 x 170 and scaled to fit its box, so one view serves every screen.
#pragma once

#include <string>
#include <vector>

#include "core/cards/card_template.h"
#include "engine/ui/widget.h"

namespace action {

inline const engine::Vec2 CardSize{140, 170};
inline constexpr float CardCornerRadius = 15;

// Only special cards have texts, and the one-use ones have no level.
struct CardFace {
  std::string AttributeText;
  std::string ValueText;
  std::string LevelText;
  std::string NameText;
  std::string LevelLabelText;
};

// A line of a card's face, and where its letters stand in the card's laid-out box, from the capitals' top to the
// baseline.
struct FaceLine {
  std::string Text;
  engine::Rect Inked;
  float Size = 0;  // of the letters, in the box
};

class CardView : public engine::Widget {
 public:
  CardView(engine::Placement place, const core::CardTemplate& card) : Widget(place), Card(&card) {}

  // The texts that the face shows now, and where the card is drawn in its box.
  std::vector<FaceLine> Lines();
  engine::Rect Drawn();

  const core::CardTemplate* Card;
  CardFace Face;
  // How much of the card's width shows from under the next card. Its picture and number move into that strip.
  float VisibleWidth = CardSize.x;

 protected:
  engine::Vec2 Measure(float width) override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;

 private:
  void PaintPicture(engine::Painter& painter) const;
  void PaintDistance(engine::Painter& painter) const;
  void PaintTexts(engine::Painter& painter) const;
  std::string Details() const;
  // From the card's own drawing, 140 x 170, to its laid-out box.
  engine::Affine FaceToBox(const engine::Rect& box) const;
  // 0 for a card that is mostly covered, 1 for one that lies open.
  float Openness() const;
};

}  // namespace action
