/*
 * Assembles screens, dialogs and small parts from the engine's widgets. The larger functions are
 * built from the smaller ones here: a dialog is a scrim, a panel and two groups, and a screen is a
 * layer, a sky and a safe body. Children are added from back to front, so the order of calls
 * inside a function is also the order of layers. Functions that make several widgets return the
 * one a caller goes on to fill or change, or a struct of references when there is more than one.
 */
#include "look/kit.h"

namespace look {

using namespace engine;

namespace {

constexpr float DialogWidth = 632;

// The middle of `box`, no wider than the portrait interface.
Rect Columned(const Rect& box) {
  return Rect::Around(box.Center(), {std::min(box.Width(), engine::Screen::ReferenceWidth), box.Height()});
}

class SafeFrame : public Widget {
 public:
  using Widget::Widget;

 private:
  // The safe area is taken off first and the column centred in what remains; the other way round,
  // a wide window would lose side insets from a column that does not reach them.
  Rect ContentBox(const Rect& box) override { return Columned(engine::Screen::SafeArea().Shrink(box)); }
};

class ColumnFrame : public Widget {
 public:
  using Widget::Widget;

 private:
  Rect ContentBox(const Rect& box) override { return Columned(box); }
};

DialogParts FillDialog(GameObject& root) {
  // The scrim goes in before the card, so that it lies under it.
  Scrim(root);
  Shape& card = Panel(root, Centered({DialogWidth, Fit}), Card(), Column(28, {36, 44, 36, 32}));
  card.Object().Add<Entrance>();
  Widget& body = Group(card, Item(), Column(20));
  return {root, card, body, Group(card, Item(), Row(Gap, {}, Align::Center))};
}

}  // namespace

ScreenParts Screen(Scene& scene, std::string_view name, int sky) {
  Canvas& canvas = Layer(scene, name);
  canvas.Opaque = canvas.CatchesTouches = true;
  Sky& backdrop = AddWidget<Sky>(canvas, Fill(), sky);
  return {canvas, backdrop, SafeBody(canvas)};
}

// Order -1 puts the sky beneath layers that use the default order of 0.
Sky& Backdrop(Scene& scene, int sky) { return AddWidget<Sky>(Layer(scene, "Backdrop", -1), Fill(), sky); }

Canvas& Layer(Scene& scene, std::string_view name, int order) { return scene.Add(name).Add<Canvas>(order); }

// The frame only computes the box. Callers get a group inside it, whose layout they can set freely
// without touching the frame.
Widget& SafeBody(GameObject& canvas) { return Group(AddWidget<SafeFrame>(canvas, Fill())); }

Widget& PortraitColumn(GameObject& canvas) {
  Widget& column = Group(AddWidget<ColumnFrame>(canvas, Fill()));
  // Clipping belongs on the inner group, whose box is the column; the frame around it is as wide
  // as the canvas.
  column.ClipsChildren = true;
  return column;
}

// Indigo rather than ink, so that a dialog's ink outline and hard shadow still show over a dark sky.
Shape& Scrim(GameObject& parent) {
  Shape& scrim = Panel(parent, Fill(), {Indigo.Faded(0.75f)});
  // Darkening alone would let touches through to what lies below.
  scrim.CatchesTouches = true;
  return scrim;
}

DialogParts Dialog(Scene& scene, std::string_view name) { return FillDialog(Layer(scene, name)); }

// The new group gives the dialog a root of its own, so its script and its removal do not involve
// the parent.
DialogParts Dialog(GameObject& parent) { return FillDialog(Group(parent)); }

Shape& Panel(GameObject& parent, Placement place, const ShapeStyle& style, Arrangement layout) {
  Shape& panel = AddWidget<Shape>(parent, place, style);
  panel.Layout = layout;
  return panel;
}

Text& Label(GameObject& parent, Placement place, const TextStyle& style, std::string text) {
  return AddWidget<Text>(parent, place, style, std::move(text));
}

Image& Icon(GameObject& parent, Placement place, Picture picture, Color tint) {
  return AddWidget<Image>(parent, place, std::move(picture), tint);
}

Text& Title(GameObject& column, std::string text) { return Label(column, Item(), Heading(), std::move(text)); }

Text& Paragraph(GameObject& column, std::string text) { return Label(column, Item(), Body(), std::move(text)); }

Shape& Divider(GameObject& column) { return Panel(column, Item(0, 3), {Sand}); }

Text& ScreenTitle(GameObject& body, std::string text) {
  return Label(body, TopBand(Margin, 76, 120), Banner().Sized(56).OneLine(), std::move(text));
}

Shape& Bar(GameObject& parent, Placement place, Color color) {
  Shape& track = Panel(parent, place, {Ink, 999});
  // The inset of 3 leaves a dark rim of the track around the filling.
  return Panel(track, Fill(3), {color, 999});
}

Text& Counter(GameObject& parent, Placement place, Picture icon) {
  // Works on a copy of the slot style, changing only the radius to get round ends.
  ShapeStyle style = Slot();
  style.Radius = 999;
  Shape& pill = Panel(parent, place, style, Row(6, {12, 0, 22, 0}));
  Icon(pill, Item(42, 42), std::move(icon));
  // Grows to fill the pill and aligns right, so the last digit stays in place as the number gets
  // longer.
  return Label(pill, Grow(), Number().Sized(32).In(Paper).Right());
}

TagParts Tag(GameObject& parent, Placement place, KeyStyle style, std::string text) {
  Shape& pill = Panel(parent, place, Pill(style.Face), Row(6, {16, 8}, Align::Center));
  return {pill, Label(pill, Item(), Caption().In(style.Label), std::move(text))};
}

TagParts Badge(GameObject& parent) {
  // Hangs 12 out over the corner on both sides, leaving 26 of its 38 on the parent.
  Shape& dot = Panel(parent, At(anchor::TopRight, {12, -12}, {38, 38}), Pill(Red));
  return {dot, Label(dot, Fill(4), Caption().In(Paper))};
}

InputField& Field(GameObject& parent, Placement place) {
  Shape& frame = Panel(parent, place, {White, 18, Outline, Ink});
  return AddWidget<InputField>(frame, Fill(), Body().Sized(32));
}

Shape& Note(GameObject& canvas, std::string text) {
  constexpr std::string_view Name = "Note";
  constexpr float Width = 600;
  constexpr float Drop = 140;  // clear of a screen's title
  constexpr float Seconds = 3;
  constexpr float FadeSeconds = 0.25f;
  // A copy of the list, so that destroying a child cannot disturb the loop over it.
  const std::vector<GameObject*> shown(canvas.Children().begin(), canvas.Children().end());
  for (GameObject* child : shown) {
    if (child->Name() == Name) Destroy(*child);
  }
  Shape& note = Panel(canvas, At(anchor::Top, {0, Drop}, {Width, Fit}), Card(Ink), Column(0, {32, 22}));
  // The name is how the next call finds this note and replaces it.
  note.Object().SetName(Name);
  // Lets touches reach whatever the card covers.
  note.Touchable = false;
  note.Object().Add<Entrance>();
  Label(note, Item(), Body().In(Paper), std::move(text));
  // Real time keeps the note's stay independent of the game clock. It waits 3 seconds, fades for
  // 0.25 and only then destroys itself, so the returned reference is good for 3.25 seconds at
  // most, and for less if another note replaces it.
  note.Play(Sequence().Wait(Seconds).Then(FadeTo(note, 0, FadeSeconds)).Call([&note] { Destroy(note); }).RealTime());
  return note;
}

ModelView& Showcase(GameObject& parent, Placement place, std::string_view model, float radius) {
  ModelView& view = AddWidget<ModelView>(parent, place, radius);
  view.Sway = 14;
  AddModel(view.Stage(), model);
  return view;
}

}  // namespace look
