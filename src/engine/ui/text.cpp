/*
 * Converts between UTF-8 and code points, and breaks, shrinks and draws text in a box. `FitInto`
 * has `Wrap` break the text at ever smaller sizes until it fits, and remembers the outcome for
 * each room. `Paint` and `Inked` both take that block and place its lines with `PenOf`, so the
 * reported bounds follow what is drawn.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <bit>

#include "engine/render/font.h"

namespace engine {
namespace {

constexpr float SmallestShare = 0.5f;
constexpr float ShrinkStep = 0.94f;
constexpr float Slack = 0.5f;
constexpr std::size_t MostMemos = 6;

float WidthOf(const Font& font, std::u32string_view text) {
  float width = 0;
  for (const char32_t character : text) width += font.Advance(character);
  return width;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the length of the sequence: 0 for ASCII, 2 to 4 for longer ones,
    // and 1 for a stray trailing byte. For C3 A9 the length is 2, the lead leaves 3, and 3 << 6 |
    // 0x29 is E9, "é".
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int missing = std::max(length - 1, 0);
    // Stops before a byte that does not continue the sequence, so that this byte is read as the
    // next character's lead.
    for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
      character = character << 6 | (text[at++] & 0x3F);
    // A cut-off sequence, a stray trailing byte or a lead that announces more than four bytes
    // becomes the replacement character.
    decoded += missing > 0 || length == 1 || length > 4 ? U'\uFFFD' : character;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t character : text) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The shifted mask leaves C0, E0 or F0 in the low byte for 1, 2 or 3 trailing bytes; the cast
    // drops the rest.
    encoded += static_cast<char>((trailing ? 0xFF80 >> trailing : 0) | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return encoded;
}

// Handles ASCII, the accented Latin letters from à to þ, ß and œ, and passes other characters
// through. The result can be longer than the input, as ß becomes two letters.
std::string ToUpper(std::string_view text) {
  std::u32string upper;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == U'ß') {
      upper += U"SS";
    } else if (c == U'œ') {
      upper += U'Œ';
    } else {
      // Small letters here lie 32 above their capitals. The division sign sits among them but is
      // no letter.
      const bool lower = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
      upper += lower ? c - (U'a' - U'A') : c;
    }
  }
  return EncodeUtf8(upper);
}

// Breaks greedily at the last space before the text gets too wide. A single word wider than
// `width` stays whole, and its line then widens the extent, which makes `FitInto` try a smaller
// size.
Text::Block Text::Wrap(const std::u32string& text, float size, float width) const {
  Block block{.Size = size};
  const auto endLine = [&](std::size_t from, std::size_t to) {
    const std::u32string& line = block.Lines.emplace_back(text.substr(from, to - from));
    block.Widths.push_back(WidthOf(*Style.Face, line) * size);
    block.Extent.x = std::max(block.Extent.x, block.Widths.back());
  };

  std::size_t start = 0, lastBreak = 0;
  // Runs one past the last character, so that the end of the text closes the last line. An empty
  // text yields one empty line.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const bool lineEnds = at == text.size() || text[at] == U'\n';
    // French sets a space before tall punctuation; the line never breaks there.
    const bool space = !lineEnds && text[at] == U' ' && std::u32string_view(U"!?:;").find(text[at + 1]) == text.npos;
    if (!lineEnds && !space) continue;
    const float reached = WidthOf(*Style.Face, std::u32string_view(text).substr(start, at - start)) * size;
    // `lastBreak` lies past `start` only once the current line has a space to break at. If "one
    // two" fits but "one two three" does not, the line ends at 7 and the next starts at 8, past
    // the space.
    if (Style.Wraps && lastBreak > start && reached > width + Slack)
      endLine(std::exchange(start, lastBreak + 1), lastBreak);
    lastBreak = at;
    if (lineEnds) endLine(std::exchange(start, at + 1), at);
  }
  block.Extent.y = size * Style.LineHeight * static_cast<float>(block.Lines.size());
  return block;
}

// The result stays valid only until the next call, which may clear the memos.
const Text::Block& Text::FitInto(Vec2 room) {
  // Colours and outline are left out, as they change neither breaks nor sizes; fading a text keeps
  // its memos.
  const auto metrics = [](const TextStyle& s) { return std::tie(s.Face, s.Size, s.Wraps, s.UpperCase, s.LineHeight); };
  if (Value != _memoValue || metrics(Style) != metrics(_memoStyle) || _memos.size() > MostMemos) {
    _memos.clear();
    _memoValue = Value;
    _memoStyle = Style;
  }
  // Rounding to eighths lets rooms that differ by a rounding error share a memo. An infinite room
  // stays infinite.
  room = glm::round(room * 8.f) / 8.f;
  if (const auto known = std::ranges::find(_memos, room, &Memo::Room); known != _memos.end()) return known->Result;

  const std::u32string text = DecodeUtf8(Style.UpperCase ? ToUpper(Value) : Value);
  Block block;
  // From a size of 40 this tries 37.6, 35.3 and so on down to about 20.3. If none fits, the
  // smallest block tried is returned with `Fits` false.
  for (float size = Style.Size; size >= Style.Size * SmallestShare; size *= ShrinkStep) {
    block = Wrap(text, size, room.x);
    // The spacing above the first line and below the last may be given up.
    const float height = block.Extent.y - size * (Style.LineHeight - 0.9f);
    // One line at size 40 with a line height of 1.2 is 48 high but needs only 36 here.
    block.Fits = text.empty() || (block.Extent.x <= room.x + Slack && height <= room.y + Slack);
    if (block.Fits) break;
  }
  return _memos.emplace_back(Memo{room, std::move(block)}).Result;
}

// Gives the left end of a line's baseline. At size 40, with a pitch of 48 and a cap height of 0.7,
// the baseline lies 38 below the line's top and capitals fill 10 to 38, with 10 left on both
// sides.
Vec2 Text::PenOf(const Block& block, const Rect& box, std::size_t i, float drop) const {
  const auto share = [](Align align) { return static_cast<float>(align) / 2; };
  const float pitch = block.Size * Style.LineHeight;
  // When negative, the text is centred whatever its alignment, so that it overflows equally above
  // and below.
  const float spare = box.Height() - block.Extent.y;
  // Capitals are centred in their line, which is what the eye takes for centred.
  const float baseline = box.Min.y + spare * (spare < 0 ? 0.5f : share(Style.Vertical)) +
                         (pitch + block.Size * Style.Face->CapHeight()) / 2;
  return {box.Min.x + (box.Width() - block.Widths[i]) * share(Style.Horizontal),
          baseline + drop + pitch * static_cast<float>(i)};
}

Rect Text::Inked() {
  const Rect box = Box();
  const Block& block = FitInto(box.Size());
  if (Value.empty() || block.Lines.empty()) return {};
  const Vec2 first = PenOf(block, box, 0);
  // Measured from the top of the capitals to the baseline; strokes below the baseline and the
  // outline are not counted. Later lines can only widen it and move its lower edge down.
  Rect inked{first - Vec2(0, block.Size * Style.Face->CapHeight()), first + Vec2(block.Widths[0], 0)};
  for (std::size_t i = 1; i < block.Lines.size(); ++i) {
    const Vec2 pen = PenOf(block, box, i);
    inked.Min.x = std::min(inked.Min.x, pen.x);
    inked.Max = glm::max(inked.Max, pen + Vec2(block.Widths[i], 0));
  }
  return inked;
}

void Text::Paint(Painter& painter, const Rect& box) {
  // The margin of one text size allows for glyphs and outlines that reach beyond the box.
  if (Value.empty() || !painter.Shows(box.Inset(-Style.Size))) return;
  const Block& block = FitInto(box.Size());
  const auto draw = [&](float drop, Color color, float spread) {
    for (std::size_t i = 0; i < block.Lines.size(); ++i)
      painter.DrawGlyphs(*Style.Face, block.Size, block.Lines[i], PenOf(block, box, i, drop), color, spread);
  };
  // Each pass covers the one before: the shadow at the back, then the outline, then the ink. The
  // shadow has the outline's spread, so it keeps the outlined shape.
  if (Style.ShadowDepth > 0) draw(Style.ShadowDepth, Style.Outline, Style.OutlineWidth);
  if (Style.OutlineWidth > 0) draw(0, Style.Outline, Style.OutlineWidth);
  draw(0, Style.Ink, 0);
}

}  // namespace engine
