/*
 * Paints a card's face in fixed face units and maps it onto whatever box the layout gives. Paint
 * builds it in layers, while Lines works out the same texts' places without painting; both go
 * through Lay, so they agree on size and position. VisibleWidth drives the covered look: as it
 * shrinks, the picture moves into the free strip and the texts or pips fade out.
 */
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
// The texts keep this far from the sides, clear of the rounded corners.
constexpr float TextInset = 12;
// The baselines' middles of the face's texts.
constexpr float DistanceLine = 142;
constexpr float NameLine = 133;
constexpr float DetailsLine = 153;

// The deck's number is the index, so the colours must stay in the order of the decks and cover
// each one.
Color SuitColor(const core::CardTemplate& card) {
  constexpr Color ByDeck[] = {look::Blue, look::Teal, look::Violet, look::Red};
  return ByDeck[static_cast<int>(card.cardDeck)];
}

// The longer of the two axes counts, so a move of 2 along both x and z is 2 cells, not 4.
int Cells(const core::CardTemplate& card) {
  return static_cast<int>(std::max(std::abs(card.vector.x), std::abs(card.vector.z)));
}

struct LaidLine {
  std::u32string Letters;
  float Size = 0;
  Vec2 Pen;  // where the baseline starts
  float Width = 0;
};

// One line about `center`, shrunk to the width that the sides leave.
LaidLine Lay(const TextStyle& style, std::string_view text, Vec2 center) {
  LaidLine line{.Letters = DecodeUtf8(style.UpperCase ? ToUpper(text) : text)};
  float ems = 0;
  for (const char32_t letter : line.Letters) ems += style.Face->Advance(letter);
  // Empty text has no width to divide by. The size stays 0, which PaintLine takes as nothing to
  // draw.
  if (ems == 0) return line;
  // The texts have 116 units of width. A name 4 ems wide keeps its size of 21, while one of 10 ems
  // shrinks to 11.6.
  line.Size = std::min(style.Size, (CardSize.x - 2 * TextInset) / ems);
  // Half the width to the left and half a capital's height down, so that the capitals are centred
  // on the point.
  line.Pen = center + Vec2(-ems, style.Face->CapHeight()) * line.Size / 2.f;
  line.Width = ems * line.Size;
  return line;
}

void PaintLine(Painter& painter, const TextStyle& style, std::string_view text, Vec2 center) {
  const LaidLine line = Lay(style, text, center);
  if (line.Size > 0) painter.DrawGlyphs(*style.Face, line.Size, line.Letters, line.Pen, style.Ink);
}

FaceLine LineOnFace(const TextStyle& style, std::string text, Vec2 center) {
  const LaidLine line = Lay(style, text, center);
  const Vec2 top = line.Pen - Vec2(0, line.Size * style.Face->CapHeight());
  return {std::move(text), {top, line.Pen + Vec2(line.Width, 0)}, line.Size};
}

TextStyle NumberStyle() { return look::Number().Sized(44); }
TextStyle NameStyle() { return look::Caption().Sized(21); }
TextStyle DetailsStyle() { return look::Small().Sized(16); }

// Leaves out what the picture's window covers: seven cards are on screen all through a run.
void PaintStock(Painter& painter, Color color) {
  const Rect inner = Whole.Inset(look::Outline / 2);
  painter.FrameRounded(inner, CardCornerRadius - look::Outline / 2, Border + 3, color);
  // The fill begins 9 units above the window's lower edge, so no gap can show between them. The
  // picture is painted later and covers the overlap.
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
  // The band runs from -60 to 640, but has left the card by about 210. So it crosses in roughly
  // one second of the 2.6 and the rest is a pause.
  const float at = -60 + phase * 700;
  PaintGleam(painter, at, 22, White.Faded(0.5f));
  PaintGleam(painter, at + 30, 7, White.Faded(0.5f));
}

}  // namespace

// A fixed height decides the size, so a height of 85 gives 70 x 85. Otherwise the width decides,
// and with unbounded width the card takes its own size.
Vec2 CardView::Measure(float width) {
  if (Place.Size.y > 0) return CardSize * (Place.Size.y / CardSize.y);
  return std::isfinite(width) ? CardSize * (width / CardSize.x) : CardSize;
}

void CardView::Paint(Painter& painter, const Rect& box) {
  if (!painter.Shows(box)) return;
  const Painter::Scope scope(painter);
  painter.Transform(FaceToBox(box));

  // The order is that of the layers: the picture's window covers the foil's bands, the texts lie
  // over the stock, and the moving gleam passes over everything.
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

Affine CardView::FaceToBox(const Rect& box) const {
  // The tighter side sets one scale for both axes. A box of 210 x 300 gives 1.5, so the face is
  // 210 x 255 with 22.5 left free above and below.
  const float scale = std::min(box.Width() / CardSize.x, box.Height() / CardSize.y);
  return {{scale, 0}, {0, scale}, box.Center() - CardSize * scale / 2.f};
}

// The styles and centres here repeat those in PaintDistance and PaintTexts and must change with
// them. A special card covered so far that its texts have faded out has no lines.
std::vector<FaceLine> CardView::Lines() {
  std::vector<FaceLine> lines;
  if (!Card->IsSpecial()) {
    lines.push_back(LineOnFace(NumberStyle(), std::to_string(Cells(*Card)), {30, DistanceLine}));
  } else if (Openness() > 0) {
    lines.push_back(LineOnFace(NameStyle(), Face.NameText, {CardSize.x / 2, NameLine}));
    lines.push_back(LineOnFace(DetailsStyle(), Details(), {CardSize.x / 2, DetailsLine}));
  }
  const Affine toBox = FaceToBox(Box());
  std::erase_if(lines, [](const FaceLine& line) { return line.Text.empty(); });
  for (FaceLine& line : lines) {
    line.Inked = toBox.Bounds(line.Inked);
    // Both axes have the same scale, so either one converts the letters' size.
    line.Size *= toBox.X.x;
  }
  return lines;
}

Rect CardView::Drawn() { return FaceToBox(Box()).Bounds(Whole); }

std::string CardView::Details() const {
  std::string details = Face.AttributeText + " " + Face.ValueText;
  if (!Face.LevelText.empty()) details += " · " + Face.LevelLabelText + " " + Face.LevelText;
  return details;
}

// A strip of 80 or less counts as covered, 110 gives 0.5, and the full 140 gives 1.
float CardView::Openness() const { return std::clamp((VisibleWidth - 80) / (CardSize.x - 80), 0.f, 1.f); }

void CardView::PaintPicture(Painter& painter) const {
  PaintShape(painter, Window, {SuitColor(*Card), 9, Card->Disposable ? 2.5f : 0, look::Ink});

  const float right = std::min(Window.Max.x, VisibleWidth);
  const Vec2 center((Window.Min.x + right) / 2, Window.Center().y);
  // With 60 units showing, the picture is centred at 34.5 and shrunk to 53/98, about 0.54. An open
  // card has room to spare and keeps full size.
  const float shrink = std::min(1.f, (right - Window.Min.x + 2) / PictureSize);
  const Rect picture = Rect::Around(center, Vec2(PictureSize));
  const Painter::Scope scope(painter);
  // Only the arrow of a plain card is turned to its move; a special card's picture stays upright.
  painter.Transform(Affine::About(center, Vec2(shrink), Card->IsSpecial() ? 0 : Heading(Card->vector)));
  if (Card->IsSpecial()) {
    painter.DrawPicture("cards/" + Card->CardName(), picture);
    return;
  }
  painter.DrawPicture("icons/arrow", picture.Inset(3));
}

void CardView::PaintDistance(Painter& painter) const {
  const int cells = Cells(*Card);
  // The number stands far enough left to show in a covered card's strip, so it never fades. Only
  // the pips do.
  PaintLine(painter, NumberStyle(), std::to_string(cells), {30, DistanceLine});

  const Painter::Scope scope(painter);
  painter.Fade(Openness());
  for (int pip = 0; pip < cells; ++pip) {
    // Pips are laid from the right: three of them stand at 119, 103.5 and 88.
    const Vec2 center(119 - 15.5f * static_cast<float>(pip), DistanceLine);
    painter.DrawPicture("cards/pip", Rect::Around(center, Vec2(16)), SuitColor(*Card));
  }
}

void CardView::PaintTexts(Painter& painter) const {
  const float open = Openness();
  PaintLine(painter, NameStyle().In(look::Ink.Faded(open)), Face.NameText, {CardSize.x / 2, NameLine});
  PaintLine(painter, DetailsStyle().In(look::Ink.Faded(open)), Details(), {CardSize.x / 2, DetailsLine});
  // The star fades in as the texts fade out, on the left where a covered card still shows.
  if (open < 1) painter.DrawPicture("glyphs/star", Rect::Around({30, 141}, Vec2(34)), look::Ink.Faded(1 - open));
}

}  // namespace action
