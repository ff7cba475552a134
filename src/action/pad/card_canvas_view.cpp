/*
 * Builds the card canvas and hands its parts to the CanvasCardsController. AddCardCanvas adds the
 * controller first, because the builders store their widgets in it and bind the keys to its
 * handlers. The order of the calls matters twice: later siblings lie over earlier ones, and some
 * builders use what an earlier one has stored, such as the deck's drop zone or the undo key. The
 * small components here run in LateUpdate, to follow what the ship and the combo key did in the
 * same frame.
 */
#include "action/pad/card_canvas_view.h"

#include "action/camera/free_look_script.h"
#include "action/combo/combo_cards_controller.h"
#include "action/combo/combo_line_controller.h"
#include "action/overlays/run_hud_view.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_drag_zone_script.h"
#include "action/pad/card_stack.h"
#include "action/pad/card_view.h"
#include "action/pad/hold_controller.h"
#include "action/ship/player_controller.h"
#include "action/tutorials/tutorial_views.h"
#include "core/hub/game.h"
#include "core/text/i18n_manager.h"
#include "core/tuning/constants.h"
#include "frontend/ships/ship_card_info_script.h"
#include "look/kit.h"

namespace action {

using namespace engine;
using core::CardDeckPadType;
using core::Constants;
using core::Tr;

namespace {

constexpr float RowTop = 12;
constexpr float RowHeight = 148;
// 12 + 148 + 4 = 164 below the pad's top, which leaves a gap of 4 under the combo row.
constexpr float DeckTop = RowTop + RowHeight + 4;
// A stack and the drop zone around it.
const Vec2 Cell{170, 184};
// The one cell of the four by two grid that the table of stacks leaves free.
const Vec2 HoldCell{3, 1};

struct StackPlace {
  CardDeckPadType Pad;
  Vec2 At;  // In cells, laid out like the arrow keys.
};

// The pad in each entry picks the slot in CardsContainers, so entries may change order here
// without mixing up the stacks.
const StackPlace Stacks[] = {
    {CardDeckPadType::diagonalLeftDeck, {0, 0}},    {CardDeckPadType::verticalUpDeck, {1, 0}},
    {CardDeckPadType::diagonalRightDeck, {2, 0}},   {CardDeckPadType::specialDeck, {3, 0}},
    {CardDeckPadType::horizontalLeftDeck, {0, 1}},  {CardDeckPadType::verticalDownDeck, {1, 1}},
    {CardDeckPadType::horizontalRightDeck, {2, 1}},
};

// The combo key's face, which the place under it repeats.
const Arrangement ComboKeyFace = Column(0, {10, 4}, Align::Center);
TextStyle ComboCountStyle() { return look::Number().Sized(62); }
TextStyle ComboWordStyle() { return look::Subheading().Sized(28).Upper().OneLine(); }

// Both places count from the same corner, because the drop zones and the stacks have parents of
// equal extent. For the hold's cell {3, 1} the zone starts at (20 + 510, 184) = (530, 184) and the
// card at (545, 188), which is 15 in and 4 down from the zone's corner.
Placement CellPlace(Vec2 cell) { return At(anchor::TopLeft, Vec2(20, 0) + cell * Cell, Cell); }
Placement CardPlace(Vec2 cell) { return At(anchor::TopLeft, Vec2(35, 4) + cell * Cell, CardSize); }

// Light along the edges of the screen.
class EdgeGlow : public Image {
 public:
  using Image::Image;

 private:
  // The colours go round each band clockwise from its upper left corner, with the lit pair on the
  // screen's edge. Bands are drawn at the left, the right and the top; the foot has none.
  void Paint(Painter& painter, const Rect& box) override {
    constexpr float Reach = 70;
    if (Tint == Black) return;
    // The dark end is the same colour at zero alpha, so a band fades out without changing its hue.
    const Color lit = Mix(Black, Tint, 1.25f), dark = lit.WithAlpha(0);
    const Painter::Scope scope(painter);
    painter.SetBlend(Blend::Additive);
    painter.Gradient({box.Min, {box.Min.x + Reach, box.Max.y}}, lit, dark, dark, lit);
    painter.Gradient({{box.Max.x - Reach, box.Min.y}, box.Max}, dark, lit, lit, dark);
    painter.Gradient({box.Min, {box.Max.x, box.Min.y + Reach}}, lit, lit, dark, dark);
  }
};

// The combo's stamp stands in the lower corner of the lane that is away from the ship, which it would hide there.
class StampAwayFromShip : public Component {
 public:
  // From a corner, the ship may come this near before the stamp goes over to the other one.
  static constexpr float Reach = 300;
  // Also used where the badge is first placed, so that it stands equally far from either side.
  static constexpr float Margin = 20;

 private:
  // The stamp changes sides only when the ship comes near the side it is on. In a room 720 wide, a
  // stamp on the right goes left once the ship passes 420, and returns only when the ship is below
  // 300. Between the two it stays, so a ship hovering in the middle does not make it jump.
  void LateUpdate() override {
    const auto ship = core::Hub().PlayerController();
    if (!ship) return;
    auto& stamp = *Object().Get<Widget>();
    const Rect room = stamp.ParentWidget()->Box();
    const float shipX = ship->PlayerCamera->WorldToCanvas(ship->PlayerVisibleObject->Position()).x;
    // The placement itself is the record of the side: the left anchor is 0, the right one is not.
    const bool left = stamp.Place.AnchorMin.x == 0;
    if (left ? shipX < room.Min.x + Reach : shipX > room.Max.x - Reach) Put(stamp, !left);
  }

  // Keeps the height and size the stamp was given, and mirrors its offset and tilt.
  static void Put(Widget& stamp, bool left) {
    const float y = stamp.Place.Offset.y;
    stamp.Place = left ? At(anchor::BottomLeft, {Margin, y}, stamp.Place.Size)
                       : At(anchor::BottomRight, {-Margin, y}, stamp.Place.Size);
    stamp.Rotation = left ? 7.f : -7.f;
  }
};

// The label of a key's empty place gives way while the key stands over it, so that it never shows through the key
// as that blinks.
class GivesWayToKey : public Component {
 public:
  // Must be added to the label's own object, since it sets the alpha of the widget it sits on.
  explicit GivesWayToKey(Widget& key) : _key(key) {}

 private:
  void LateUpdate() override { Object().Get<Widget>()->Alpha = _key && _key->Object().IsActive() ? 0.f : 1.f; }

  Ref<Widget> _key;
};

// Under the combo key, its count and its word, which its blink lets through, so that the key never seems to leave an
// empty box. Nothing shows once the key is gone.
class EchoesComboKey : public Component {
 public:
  EchoesComboKey(Widget& key, Text& count, Text& word, const CanvasCardsController& canvas)
      : _key(key), _count(count), _word(word), _canvas(canvas) {}

 private:
  // The texts are copied each frame, so code that changes the key's count or word need not know of
  // the echo. The canvas must have both texts set before the first run of this.
  void LateUpdate() override {
    Object().Get<Widget>()->Alpha = _key && _key->Object().IsActive() ? 1.f : 0.f;
    _count->Value = _canvas->currentMultiplierText->Value;
    _word->Value = _canvas->ComboText->Value;
  }

  Ref<Widget> _key;
  Ref<Text> _count;
  Ref<Text> _word;
  Ref<const CanvasCardsController> _canvas;
};

// The label is the slot's first child, which AddRowKeys relies on to find it.
Shape& AddEmptySlot(GameObject& parent, Placement place, std::string text) {
  Shape& slot = look::Panel(parent, place, look::Slot());
  look::Label(slot, Fill(10), look::Caption().Sized(25).In(look::Slate), std::move(text));
  return slot;
}

// The stack is added beside the slot and after it, so its cards cover the slot's text.
CardStack& AddStack(GameObject& place, std::string_view name, std::string emptyText) {
  Shape& slot = AddEmptySlot(place, Fill(), std::move(emptyText));
  return place.AddChild(name).Add<CardStack>(Fill(), slot);
}

// A plain group that draws nothing itself but takes touches.
Widget& AddZone(GameObject& parent, Placement place) {
  Widget& zone = Group(parent, place);
  zone.CatchesTouches = true;
  return zone;
}

// The drop zone and the visible slot go to different parents, both of which must already exist, so
// AddDeck calls this after creating them.
void AddHold(CanvasCardsController& canvas) {
  canvas.HoldDragZone = AddZone(*canvas.DeckDragZone, CellPlace(HoldCell));
  Widget& slot = Group(*canvas.DeckCanvasGroup, CardPlace(HoldCell));
  slot.Object().SetTag(Constants::TAG_CANVAS_CARDS_HOLD);
  auto& hold = slot.Object().Add<HoldController>();
  canvas.Hold = hold;

  hold.CardsContainer = AddStack(slot, "Hold", Tr("CanvasCardsHoldText"));
  hold.CardsContainer->Object().SetTag(Constants::TAG_CANVAS_CARDS_HOLD_CONTAINER);
  // The negative inset lets the frame stand out 6 beyond the card on each side.
  hold.DropHint = look::Panel(slot, Fill(-6), {look::Lime.Faded(0.18f), 20, 5, look::Lime});
  hold.DropHint->SetActive(false);
  // Over the picture's corner, where it leaves the card's name and numbers in view.
  hold.ResetHold = look::IconButton(slot, At(anchor::TopRight, {28, -10}, {68, 68}), "glyphs/undo",
                                    HANDLER(hold, ResetButtonAction), look::Golden);
}

void AddDeck(CanvasCardsController& canvas) {
  canvas.DeckDragZone = AddZone(*canvas.Pad, Fill({0, DeckTop, 0, 0}));
  canvas.DeckCanvasGroup = Group(*canvas.Pad, Fill({0, DeckTop, 0, 0}));
  for (const auto& [pad, cell] : Stacks) {
    AddZone(*canvas.DeckDragZone, CellPlace(cell)).Object().Add<CardDragZoneScript>(pad);
    // The container is the CardStack itself, so its parent is the group made here for the cell;
    // AddPad uses that to hang a pointer on one.
    canvas.CardsContainers[static_cast<size_t>(pad)] =
        AddStack(Group(*canvas.DeckCanvasGroup, CardPlace(cell)), core::EnumName(pad), Tr("CardPlaceholderEmpty"));
  }
  AddHold(canvas);

  Shape& notice = look::Panel(*canvas.DeckCanvasGroup, Centered({Fit, 92}), look::Card(), Row(14, {30, 0}));
  look::Icon(notice, Item(56, 56), "icons/reload");
  look::Label(notice, Item(), look::Subheading().Upper().OneLine(), Tr("ArcadeDeckReloadText"));
  notice.Object().Add<look::Entrance>();
  notice.SetActive(false);
  canvas.ReloadingDeckAnimation = notice;
}

// Each key stands on the outline of its place, which shows while the key is away.
void AddRowKeys(CanvasCardsController& canvas) {
  const Placement undoPlace = At(anchor::TopLeft, {14, RowTop + 28}, {76, 92});
  look::Icon(look::Panel(*canvas.Pad, undoPlace, look::Slot()), Centered({40, 40}), "glyphs/back", look::Indigo);
  // The key has the same placement as its outline and is added after it, so it covers the outline
  // exactly.
  look::Key& undo = look::IconButton(*canvas.Pad, undoPlace, "glyphs/back", HANDLER(canvas, ClearComboAction));
  canvas.ClearComboButton = undo;

  const Placement comboPlace = At(anchor::TopRight, {-14, RowTop + 8}, {160, RowHeight - 16});
  Shape& comboSlot = AddEmptySlot(*canvas.Pad, comboPlace, Tr("CanvasCardsComboText"));
  // Lies under the key, so it gets the tap only when the key is not there to take it.
  look::TapArea(comboSlot, Fill(), HANDLER(canvas, ComboPlaceAction));
  auto& combo = AddWidget<look::Key>(*canvas.Pad, comboPlace, look::Go, HANDLER(canvas, StartComboActions));
  // The front child is the label, because AddEmptySlot adds it before the tap area.
  comboSlot.ChildWidgets().front()->Object().Add<GivesWayToKey>(combo);
  combo.Layout = ComboKeyFace;
  canvas.currentMultiplierText = look::Label(combo, Item(0, 60), ComboCountStyle());
  canvas.ComboText = look::Label(combo, Item(0, 34), ComboWordStyle());
  canvas.ComboButton = combo;

  // The bottom inset leaves out the key's depth, so that the echo's count and word lie right
  // behind those on the key's face.
  Widget& echo = Group(comboSlot, Fill({0, 0, 0, look::KeyDepth}), ComboKeyFace);
  Text& count = look::Label(echo, Item(0, 60), ComboCountStyle().In(look::Lime));
  Text& word = look::Label(echo, Item(0, 34), ComboWordStyle().In(look::Lime));
  echo.Object().Add<EchoesComboKey>(combo, count, word, canvas);

  canvas.TutorialPointer = look::PointingHand(*canvas.Pad, comboPlace);
  canvas.TutorialPointer->SetActive(false);
}

// The keys come first, since the line controller below takes the undo key from the canvas. The
// tray starts at 102, which is 12 right of that key's end at 14 + 76 = 90.
void AddComboRow(CanvasCardsController& canvas) {
  AddRowKeys(canvas);
  Shape& tray = look::Panel(*canvas.Pad, At(anchor::TopLeft, {102, RowTop}, {432, RowHeight}), look::Tile(look::Ink));
  auto& row = tray.Object().Add<ComboCardsController>();
  canvas.ComboCardsController = row;
  row.ComboLineController = tray.Object().Add<ComboLineController>();
  row.ComboLineController->ClearComboImage = canvas.ClearComboButton;

  TextStyle hint = look::Subheading().Sized(27).In(look::Mist);
  hint.OutlineWidth = 3;
  row.HelpText = look::Label(tray, Fill(24), hint);
  row.ComboCardsLogicalContainer = Group(tray, Fill({-2, 0, -20, 0}), Row());
  row.ComboCardsLogicalContainer->Object().SetTag(Constants::TAG_COMBO_CARDS_CONTAINER);
  // Unlike the logical container this one has no layout, so whatever is put in it has to be
  // positioned by code.
  row.ComboCardsVisualContainer = Group(tray);
  row.ClearCardsContainer = Group(tray);
  row.ClearCardsContainer->Object().SetTag(Constants::TAG_CLEAR_COMBO_CARDS_CONTAINER);
}

void AddMultiplierBadge(GameObject& body, CanvasCardsController& canvas) {
  // Starts in the right corner, 24 above the pad, with the tilt that StampAwayFromShip gives to
  // that side.
  Widget& badge = Group(body, At(anchor::BottomRight, {-StampAwayFromShip::Margin, -PadHeight - 24}, {170, 120}));
  badge.Rotation = -7;
  canvas.ComboMultiplierNumber =
      look::Label(badge, TopBand(0, 84), look::Banner().Sized(92).In(look::Lime).Upper(false).OneLine());
  look::Label(badge, BottomBand(0, 36), look::Banner().Sized(32).OneLine(), Tr("ComboText"));
  badge.Object().Add<look::Entrance>();
  badge.Object().Add<StampAwayFromShip>();
  canvas.ComboMultiplier = badge;
}

void AddPad(GameObject& body, CanvasCardsController& canvas) {
  canvas.Pad = Group(body, BottomBand(0, PadHeight));
  // It reaches on below the screen, past any system bar.
  constexpr float Corner = 34;
  // The sides reach 3 beyond the pad, as much as the outline is wide, so the outline shows along
  // the top only.
  Shape& panel = look::Panel(*canvas.Pad, Fill({-3, 0, -3, -160}), {look::Night, Corner, 3, look::Indigo});
  // Without this, a touch between the stacks would fall through to the free-look area under the
  // pad.
  panel.CatchesTouches = true;
  // Starts below the rounded corners, because the lane can still be seen beside them.
  canvas.Object().Get<Canvas>()->OpaqueFooter = Group(panel, Fill({0, Corner}));
  // Stands 28 to 10 above the pad's edge, which is why hiding the pad takes more than its own
  // height.
  look::Bar(*canvas.Pad, At(anchor::Top, {0, -28}, {300, 18}), look::Violet)
      .Object()
      .SetTag(Constants::TAG_BULLET_TIME_PROGRESSBAR);
  AddDeck(canvas);
  AddComboRow(canvas);
  // Needs AddDeck to have filled CardsContainers. The hand hangs on the cell and not on the stack,
  // whose children must all be cards.
  canvas.CardInfoTutPointer = look::PointingHand(*canvas.CardsContainer(CardDeckPadType::specialDeck).ParentWidget());
  canvas.CardInfoTutPointer->SetActive(false);
}

void AddCinematicPanels(GameObject& root, CanvasCardsController& canvas) {
  constexpr float BarHeight = 140;
  // The tap area is the parent of both bars and covers the whole screen, so a tap between the bars
  // counts too.
  Widget& panels = look::TapArea(root, Fill(), HANDLER(canvas, TapToSkip));
  look::Panel(panels, TopBand(0, BarHeight), {look::Ink});
  Shape& lower = look::Panel(panels, BottomBand(0, BarHeight), {look::Ink});
  canvas.TapToSkipText =
      look::Label(lower, Fill(), look::Caption().Sized(28).In(look::Mist), Tr("CanvasCardsTapToSkip"));
  canvas.TapToSkipText->Object().Add<look::Breathing>();
  canvas.CinematicPanels = panels;
  panels.SetActive(false);
}

}  // namespace

void AddCardCanvas(Scene& scene, StageTutorial tutorial) {
  GameObject& root = look::Layer(scene, "CanvasCards");
  root.SetTag(Constants::TAG_CANVAS_CARDS);
  auto& canvas = root.Add<CanvasCardsController>();

  // Added first and so lowest: it gets only the touches that nothing above it takes.
  canvas.FreeLookObject = AddZone(root, Fill());
  canvas.FreeLookObject->Object().Add<FreeLookScript>();
  // The lane is seen in the column only, and so are the edges' glow and the pad.
  Widget& column = look::PortraitColumn(root);
  canvas.FrameGradient = AddWidget<EdgeGlow>(column, Fill());
  canvas.FrameGradient->Tint = Constants::COLOR_SLOW_MOTION_FRAME_GRADIENT_OFF;
  canvas.BackgroundFade = look::Panel(column, Fill(), {look::Ink.Faded(0.55f)});
  canvas.BackgroundFade->SetActive(false);

  Widget& body = look::SafeBody(column);
  canvas.Hud = AddRunHud(body, canvas);
  AddMultiplierBadge(body, canvas);
  AddPad(body, canvas);
  // Hangs on the root and not on the column, so texts and effects may use the whole screen. It
  // follows the column to lie over the pad, and the cinematic panels follow it to cover both.
  canvas.Effects = Group(root);
  AddCinematicPanels(root, canvas);

  // Comes after the builders above, so the tutorial finds the canvas with its hud, pad and panels
  // in place.
  AddTutorial(scene, tutorial, canvas);
  canvas.ShipCardInfoScript = frontend::AddShipCardInfo(scene);
}

}  // namespace action
