// The widget kit that screens are put together from. This one header is all that a builder function needs; keys are in
// `key.h`, the sky in `sky.h`, and things that move in `motion.h`.
//
// Every function adds the last child of `parent` and returns it. Any component stands for its object.
#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/model_view.h"
#include "engine/ui/scroll_view.h"
#include "look/key.h"
#include "look/motion.h"
#include "look/sky.h"
#include "look/theme.h"

namespace look {

struct ScreenParts {
  // Carries the canvas; add the screen's script here.
  engine::GameObject& Root;
  look::Sky& Sky;
  // The screen less its safe area. On a wide window it keeps the reference width, centred.
  engine::Widget& Body;
};

// A whole screen over its own sky, as a single scene or as an overlay that hides and blocks what is under it.
ScreenParts Screen(engine::Scene& scene, std::string_view name, int sky = 1);

// The sky behind a scene that has a camera.
Sky& Backdrop(engine::Scene& scene, int sky = 1);

// A see-through canvas, over the world or over another screen.
engine::Canvas& Layer(engine::Scene& scene, std::string_view name, int order = 0);

// As `ScreenParts::Body`.
engine::Widget& SafeBody(engine::GameObject& canvas);
// The screen's column from top to bottom, safe area and all, which cuts off whatever reaches beyond it: for what
// must stay within the portrait game on a wide screen.
engine::Widget& PortraitColumn(engine::GameObject& canvas);

// Darkens and blocks what is under it.
engine::Shape& Scrim(engine::GameObject& parent);

struct DialogParts {
  // Holds the scrim and the card; add the dialog's script here.
  engine::GameObject& Root;
  engine::Shape& Card;
  // A column for texts and pictures, and under it a row for keys, which `Grow()` shares out.
  engine::Widget& Body;
  engine::Widget& Footer;
};

// A paper card that pops up over a scrim and is as high as its content: as an overlay scene, or inside a canvas.
DialogParts Dialog(engine::Scene& scene, std::string_view name);
DialogParts Dialog(engine::GameObject& parent);

engine::Shape& Panel(engine::GameObject& parent, engine::Placement place, const engine::ShapeStyle& style = Card(),
                     engine::Arrangement layout = {});
engine::Text& Label(engine::GameObject& parent, engine::Placement place, const engine::TextStyle& style,
                    std::string text = {});
engine::Image& Icon(engine::GameObject& parent, engine::Placement place, engine::Picture picture,
                    Color tint = engine::White);

// Items of a column on paper.
engine::Text& Title(engine::GameObject& column, std::string text = {});
engine::Text& Paragraph(engine::GameObject& column, std::string text = {});
engine::Shape& Divider(engine::GameObject& column);

// The banner at the top of a screen, clear of the keys in its corners.
engine::Text& ScreenTitle(engine::GameObject& body, std::string text = {});

// A dark track; the returned shape is the filling, set by its `FillAmount`.
engine::Shape& Bar(engine::GameObject& parent, engine::Placement place, Color color = Teal);

// A dark pill with an icon and a number, such as the player's gold. Returns the number.
engine::Text& Counter(engine::GameObject& parent, engine::Placement place, engine::Picture icon);

// A small coloured pill as wide as its text, such as "X2 BONUS". Returns the pill and its text.
struct TagParts {
  engine::Shape& Pill;
  engine::Text& Text;
};
TagParts Tag(engine::GameObject& parent, engine::Placement place, KeyStyle style = Golden, std::string text = {});

// The red dot on the top right corner of a key, with room for a count.
TagParts Badge(engine::GameObject& parent);

engine::InputField& Field(engine::GameObject& parent, engine::Placement place);

// A line of news that needs no answer, such as a link that opened nothing: a dark card near the top of `canvas`, away
// from the keys at the foot of most screens, that pops in, stays a few seconds and goes by itself, touching nothing. A
// new note takes the place of the one on show.
engine::Shape& Note(engine::GameObject& canvas, std::string text);

// A model from assets/models that rocks gently.
engine::ModelView& Showcase(engine::GameObject& parent, engine::Placement place, std::string_view model,
                            float radius = 0.8f);

}  // namespace look
