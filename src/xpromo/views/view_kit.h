// The pieces that the module's views are built from: those of `look`, tied to one view's colours and font and to the
// host's language. Copy a kit to keep it.
#pragma once

#include "look/kit.h"
#include "xpromo/module/promo_module_template.h"
#include "xpromo/module/view_theme.h"

namespace xpromo {

class PromoVideo;

// The part of `parent`, which covers the screen, that notches and system bars leave free.
engine::Widget& AddSafeZone(engine::GameObject& parent);

struct ViewKit {
  engine::Shape& Card(engine::GameObject& parent, engine::Placement place, engine::Arrangement layout = {}) const;
  // A key without a face of its own, to hold pictures.
  look::Key& CardKey(engine::GameObject& parent, engine::Placement place, engine::Handler handler) const;
  look::Key& ActionKey(engine::GameObject& parent, engine::Placement place, engine::Handler handler,
                       std::string textKey) const;
  // Says that the card it lies on leads to a game.
  engine::Shape& PlayMark(engine::GameObject& parent, engine::Placement place) const;
  // Without a key the text is left to the view.
  engine::Text& Label(engine::GameObject& parent, engine::Placement place, const engine::TextStyle& style,
                      ColorType color = ColorType::text, std::string textKey = {}) const;
  // Looks the text up whenever it is shown, since the module outlives a change of language.
  void Localize(engine::Text& label, std::string textKey) const;

  // A rounded ink frame. Returns its inside.
  engine::Widget& Frame(engine::GameObject& parent, engine::Placement place) const;
  // A picture that fills a frame of its own.
  engine::Image& Framed(engine::GameObject& parent, engine::Placement place, engine::Picture picture) const;
  PromoVideo& Video(engine::GameObject& parent, engine::Placement place) const;

  ViewType View;
  Translate Translator;
};

}  // namespace xpromo
