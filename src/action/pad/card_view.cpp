#include "action/pad/card_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "look/theme.h"

namespace action {

using namespace engine;

namespace {

constexpr float Border = 9;
constexpr float PictureSize = 98;
constexpr float FoilSweepSeconds = 2.6f;
const Rect Whole{{0, 0}, CardSize};
const Rect Window{{Border, Border}, {CardSize.x - Border, 118}};

Color SuitColor(const core::CardTemplate& card) {
  constexpr Color ByDeck[] = {look::Blue, look::Teal, look::Violet, look::Red};
  return ByDeck[static_cast<int>(card.cardDeck)];
}

int Cells(const core::CardTemplate& card) {
  return static_cast<int>(std::max(std::abs(card.vector.x), std::abs(card.vector.z)));
}

// One line about `center`, shrunk to the card's inner width.
void PaintLine(Painter& painter, const TextStyle& style, std::string_view text, Vec2 center) {
  const std::u32string letters = DecodeUtf8(style.UpperCase ? ToUpper(text) : text);
  float ems = 0;
  for (const char32_t letter : letters) ems += style.Face->Advance(letter);
  if (ems == 0) return;
  const float size = std::min(style.Size, Window.Width() / ems);
  painter.DrawGlyphs(*style.Face, size, letters, center + Vec2(-ems, style.Face->CapHeight()) * size / 2.f, style.Ink);
}

// Leaves out what the picture's window covers: seven cards are on screen all through a run.
void PaintStock(Painter& painter, Color color) {
  const Rect inner = Whole.Inset(look::Outline / 2);
  painter.FrameRounded(inner, CardCornerRadius - look::Outline / 2, Border + 3, color);
  painter.FillRect({{Border, Window.Max.y - Border}, CardSize - Border}, color);
  painter.FrameRounded(Whole, CardCornerRadius, look::Outline, look::Ink);
}

// A slanted band of light, `at` from the left edge.
void PaintGleam(Painter& painter, float at, float width, Color color) {
  constexpr float Slant = 70;
  const Vec2 band[] = {{at, 0}, {at + width, 0}, {at + width - Slant, CardSize.y}, {at - Slant, CardSize.y}};
  const Painter::Scope scope(painter);
  painter.ClipTo(Whole.Inset(5));
  painter.FillPolygon(band, color);
}

void PaintFoil(Painter& painter) {
  for (const float at : {22.f, 84.f, 146.f}) PaintGleam(painter, at, 26, look::Paper.Faded(0.45f));
}

void PaintFoilSweep(Painter& painter) {
  const auto phase = static_cast<float>(std::fmod(Time::Now(Clock::Real) / FoilSweepSeconds, 1.0));
  const float at = -60 + phase * 700;
  PaintGleam(painter, at, 22, White.Faded(0.5f));
  PaintGleam(painter, at + 30, 7, White.Faded(0.5f));
}

}  // namespace

Vec2 CardView::Measure(float width) {
  if (Place.Size.y > 0) return CardSize * (Place.Size.y / CardSize.y);
  return std::isfinite(width) ? CardSize * (width / CardSize.x) : CardSize;
}

void CardView::Paint(Painter& painter, const Rect& box) {
  if (!painter.Shows(box)) return;
  const float scale = std::min(box.Width() / CardSize.x, box.Height() / CardSize.y);
  const Painter::Scope scope(painter);
  painter.Transform({{scale, 0}, {0, scale}, box.Center() - CardSize * scale / 2.f});

  PaintStock(painter, Card->Disposable ? look::Gold : look::Paper);
  if (Card->Disposable) PaintFoil(painter);
  PaintPicture(painter);
  if (Card->IsSpecial()) {
    PaintTexts(painter);
  } else {
    PaintDistance(painter);
  }
  if (Card->Disposable) PaintFoilSweep(painter);
}

float CardView::Openness() const { return std::clamp((VisibleWidth - 80) / (CardSize.x - 80), 0.f, 1.f); }

void CardView::PaintPicture(Painter& painter) const {
  PaintShape(painter, Window, {SuitColor(*Card), 9, Card->Disposable ? 2.5f : 0, look::Ink});

  const float right = std::min(Window.Max.x, VisibleWidth);
  const Vec2 center((Window.Min.x + right) / 2, Window.Center().y);
  const float shrink = std::min(1.f, (right - Window.Min.x + 2) / PictureSize);
  const Rect picture = Rect::Around(center, Vec2(PictureSize));
  const Painter::Scope scope(painter);
  painter.Transform(Affine::About(center, Vec2(shrink), Card->IsSpecial() ? 0 : Heading(Card->vector)));
  if (Card->IsSpecial()) {
    painter.DrawPicture("cards/" + Card->CardName(), picture);
    return;
  }
  painter.DrawPicture("icons/arrow", picture.Inset(3));
}

void CardView::PaintDistance(Painter& painter) const {
  constexpr float Line = 142;
  const int cells = Cells(*Card);
  PaintLine(painter, look::Number().Sized(44), std::to_string(cells), {30, Line});

  const Painter::Scope scope(painter);
  painter.Fade(Openness());
  for (int pip = 0; pip < cells; ++pip) {
    const Vec2 center(119 - 15.5f * static_cast<float>(pip), Line);
    painter.DrawPicture("cards/pip", Rect::Around(center, Vec2(16)), SuitColor(*Card));
  }
}

void CardView::PaintTexts(Painter& painter) const {
  std::string details = Face.AttributeText + " " + Face.ValueText;
  if (!Face.LevelText.empty()) details += " · " + Face.LevelLabelText + " " + Face.LevelText;
  const float open = Openness();
  PaintLine(painter, look::Caption().Sized(21).In(look::Ink.Faded(open)), Face.NameText, {CardSize.x / 2, 133});
  PaintLine(painter, look::Small().Sized(16).In(look::Ink.Faded(open)), details, {CardSize.x / 2, 153});
  if (open < 1) painter.DrawPicture("glyphs/star", Rect::Around({30, 141}, Vec2(34)), look::Ink.Faded(1 - open));
}

}  // namespace action
