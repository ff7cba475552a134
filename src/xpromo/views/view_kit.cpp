/*
 * Builds the themed widgets that the view layouts are made of. A method makes a widget with the
 * look library, then attaches components that carry the kit's view type, by which the theme's
 * colour and font are chosen; a text key adds one that translates. Framed and Video both put their
 * pictures inside what Frame returns.
 */
#include "xpromo/views/view_kit.h"

#include "xpromo/canvas/canvas_helper.h"
#include "xpromo/canvas/listeners.h"
#include "xpromo/views/promo_video.h"

namespace xpromo {
namespace {

using namespace engine;

// The frame's band is just wide enough to cover the square corners of what lies in it.
constexpr float FrameRadius = 14;
constexpr float FrameWidth = 5;
// A square corner inset by 4.5 lies 9.5 times the root of 2, about 13.4, from the centre of the
// frame's corner arc: within the outer radius of 14 and beyond the inner one of 9, so the band
// hides it. An inset of 4 would put it at 14.1, outside the frame.
constexpr float FrameInset = 4.5f;

// Translates on being enabled, so a text that stays enabled through a change of language keeps its
// old words until the next time. It needs a Text on the same object.
class LocalizedText : public Component {
 public:
  LocalizedText(Translate translate, std::string key) : _translate(std::move(translate)), _key(std::move(key)) {}

 private:
  void OnEnable() override { Object().Get<Text>()->Value = _translate(_key); }

  Translate _translate;
  std::string _key;
};

Shape& AddPanel(GameObject& parent, Placement place, const ShapeStyle& style, ViewType view, ColorType color) {
  Shape& panel = look::Panel(parent, place, style);
  panel.Object().Add<VelnoCrossPromo_GetColor>(view, color).image = panel;
  return panel;
}

}  // namespace

Widget& AddSafeZone(GameObject& parent) {
  Widget& zone = Group(parent);
  auto& helper = zone.Object().Add<CanvasHelper>();
  helper.safeAreaRect = zone;
  helper.dynamic = true;
  return zone;
}

Shape& ViewKit::Card(GameObject& parent, Placement place, Arrangement layout) const {
  Shape& card = AddPanel(parent, place, look::Card(), View, ColorType::primary);
  card.Layout = layout;
  card.CatchesTouches = true;
  return card;
}

look::Key& ViewKit::CardKey(GameObject& parent, Placement place, Handler handler) const {
  auto& key = AddWidget<look::Key>(parent, place, look::Plain, std::move(handler));
  // Drops the key's own arrangement, so that what a view lays on it keeps its own placement, as
  // the bands of the single panel do.
  key.Layout = {};
  key.Object().Add<VelnoCrossPromo_GetColor>(View, ColorType::primary).key = key;
  return key;
}

look::Key& ViewKit::ActionKey(GameObject& parent, Placement place, Handler handler, std::string textKey) const {
  look::Key& key = look::Button(parent, place, look::Loud, std::move(handler));
  key.Object().Add<VelnoCrossPromo_GetColor>(View, ColorType::action).key = key;
  key.Object().Add<VelnoCrossPromo_GetFont>(View, *key.Label);
  Localize(*key.Label, std::move(textKey));
  return key;
}

Shape& ViewKit::PlayMark(GameObject& parent, Placement place) const {
  Shape& mark = AddPanel(parent, place, look::Pill(), View, ColorType::action);
  // The glyph takes half of the given size: a mark of 60 by 60 gets one of 30 by 30.
  look::Icon(mark, Centered(place.Size * 0.5f), "glyphs/play", look::Paper);
  return mark;
}

Text& ViewKit::Label(GameObject& parent, Placement place, const TextStyle& style, ColorType color,
                     std::string textKey) const {
  Text& label = look::Label(parent, place, style);
  label.Object().Add<VelnoCrossPromo_GetColor>(View, color).label = label;
  label.Object().Add<VelnoCrossPromo_GetFont>(View, label);
  // With an empty key nothing is attached, or each enabling would overwrite the text that the view
  // has set.
  if (!textKey.empty()) Localize(label, std::move(textKey));
  return label;
}

void ViewKit::Localize(Text& label, std::string textKey) const {
  label.Object().Add<LocalizedText>(Translator, std::move(textKey));
}

Widget& ViewKit::Frame(GameObject& parent, Placement place) const {
  Widget& frame = Group(parent, place);
  Shape& inside = AddPanel(frame, Fill(FrameInset), {}, View, ColorType::secondary);
  // Added after the inside and clear in its middle, so the band lies over the edges of whatever is
  // later put in the inside.
  look::Panel(frame, Fill(), {Clear, FrameRadius, FrameWidth, look::Ink});
  return inside;
}

Image& ViewKit::Framed(GameObject& parent, Placement place, Picture picture) const {
  Image& image = look::Icon(Frame(parent, place), Fill(), std::move(picture));
  image.Scales = Scaling::Cover;
  return image;
}

PromoVideo& ViewKit::Video(GameObject& parent, Placement place) const {
  // Not cropped to fill the frame: clipping is upright, and the single panel is not.
  Widget& inside = Frame(parent, place);
  auto& video = inside.Object().Add<PromoVideo>();
  video.preview = look::Icon(inside, Fill(), DefaultBanner);
  // Added after the still so that it lies over it; in the other order the still would hide the
  // video at any alpha.
  video.videoPlayer = AddWidget<VideoPlayer>(inside, Fill());
  video.videoPlayer->Loop = true;
  return video;
}

}  // namespace xpromo
