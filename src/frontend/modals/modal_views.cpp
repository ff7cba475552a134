/*
 * Builds the widgets of the reward panels, the confirm dialog and the modal set that holds them.
 * BuildModal attaches a ModalScript, gives it the content and the controller, and lets the modal
 * type choose a builder that stacks stage, texts and keys in one column. The builders keep the
 * labels they make in the script's references; the labels are created without text, and the
 * controller calls UpdateView once the panel stands. AddModalSet supplies the canvas and the cover
 * that the controller works with.
 */
#include "core/progress/ship_model.h"
#include "core/tuning/constants.h"
#include "frontend/modals/confirm_script.h"
#include "frontend/modals/modal_script.h"
#include "frontend/ships/card_views.h"
#include "frontend/ships/ship_views.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float KeyWidth = 420;
constexpr float KeyHeight = 104;

void AddTitle(ModalScript& modal, Widget& column) {
  modal.TitleText = look::Label(column, Item(0, 136), look::Banner().Sized(60));
  modal.TitleText->Object().Add<look::Entrance>();
}

// The room that is left, with rays in it. Returns the holder of the prize, which pops in and floats.
Widget& AddStage(Widget& column, Color glow) {
  auto& stage = Group(column, Grow());
  look::Rays(stage, Centered({1100, 1100}), glow.Faded(0.3f));
  look::Icon(stage, Centered({640, 640}), "fx/glow", glow.Faded(0.45f));
  // The prize has a group of its own, so the entrance and the bobbing move it alone while rays,
  // glow and sparkles stay in place.
  auto& prize = Group(stage);
  prize.Object().Add<look::Entrance>(0.08f);
  prize.Object().Add<look::Bobbing>();
  look::Sparkles(stage, Fill(), {250, 170}, glow);
  return prize;
}

// The default place is a key of fixed size for a column. The disposable card passes a growing one
// instead, to share a row with the sell key.
void AddMainKey(ModalScript& modal, GameObject& parent, Placement place = Item(KeyWidth, KeyHeight)) {
  modal.MainActionText = look::Button(parent, place, look::Loud, HANDLER(modal, MainAction)).Label;
}

// Whose card it is.
void AddShipTag(ModalScript& modal, Widget& column) {
  // The modal must carry a ship here. The icon below is 76 high in a tag of 68, so it stands out
  // of the tag by 8 in all.
  const ShipLook& ship = LookOf(modal.Modal.ship->Type);
  auto& tag = look::Panel(column, Item(Fit, 68), look::Pill(ship.Backdrop), Row(10, {14, 0, 28, 0}));
  look::Icon(tag, Item(76, 76), ship.Icon);
  modal.ShipName = look::Label(tag, Item(), look::Subheading().In(look::Paper).OneLine());
}

// Returns the paper so that a caller can add to it below the texts: the unlocked card puts its
// clip there, the added copy its progress bar.
Shape& AddCardTexts(ModalScript& modal, Widget& column) {
  auto& paper = look::Panel(column, Item(), look::Card(), Column(12, {32, 26}));
  paper.Object().Add<look::Entrance>(0.16f);
  modal.CardText1 = look::Title(paper);
  modal.CardDesc1 = look::Paragraph(paper);
  return paper;
}

void AddCard(ModalScript& modal, Widget& column, Color glow, float scale) {
  // The card must be set, as it is dereferenced here; the ship is handed on as a pointer.
  AddCardCopy(AddStage(column, glow), *modal.Modal.cardScript, modal.Modal.ship, scale);
}

void BuildAmount(ModalScript& modal, Widget& column, Picture heap, Color glow) {
  // An empty strip keeps the top clear, since this panel has no title there: its TitleText is the
  // large line under the picture.
  Group(column, Item(0, 120));
  look::Icon(AddStage(column, glow), Centered({440, 440}), std::move(heap));
  auto& figure = Group(column, Item(), Column(4, {0, 0, 0, 90}));
  figure.Object().Add<look::Entrance>(0.16f);
  modal.TitleText = look::Label(figure, Item(), look::Banner().Sized(140).In(glow).OneLine());
  modal.DescriptionText = look::Label(figure, Item(), look::Banner().Sized(54));
  AddMainKey(modal, column);
}

void BuildRaisedLevel(ModalScript& modal, Widget& column) {
  AddTitle(modal, column);
  AddShipView(AddStage(column, look::Gold), Centered({600, 600}), modal.Modal.ship->SelectedShipHullId);

  auto& paper = look::Panel(column, Item(), look::Card(), Row(24, {28, 20}));
  paper.Object().Add<look::Entrance>(0.16f);
  look::Icon(paper, Item(140, 140), LookOf(modal.Modal.ship->Type).Pilot);
  modal.ShipClassText = look::Label(paper, Grow(), look::Heading().Left().OneLine());
  auto& medal = look::Panel(paper, Item(140, 140), look::Pill());
  medal.Object().Add<look::Breathing>(0.1f);
  modal.LevelText = look::Label(medal, Fill(16), look::Banner().Sized(84).OneLine());

  AddMainKey(modal, column);
  look::Confetti(column);
}

void BuildDisposableCard(ModalScript& modal, Widget& column) {
  AddTitle(modal, column);
  AddCard(modal, column, look::Gold, 2.5f);
  AddCardTexts(modal, column);
  auto& keys = Group(column, Item(), Row(look::Gap));
  auto& sell = look::Button(keys, Grow(1, KeyHeight), look::Plain, HANDLER(modal, SecondaryAction));
  // The label shares its key with the gold icon and half a row, so it is kept to one line.
  sell.Label->Style.Wraps = false;
  sell.AddIcon("icons/gold");
  modal.SecondaryActionText = sell.Label;
  AddMainKey(modal, keys, Grow(1, KeyHeight));
}

void BuildUnlockedCard(ModalScript& modal, Widget& column) {
  AddTitle(modal, column);
  AddShipTag(modal, column);
  AddCard(modal, column, look::Teal, 1.6f);
  modal.VideoPlayer = AddCardClip(AddCardTexts(modal, column), Item(0, 260), *modal.Modal.cardScript);
  AddMainKey(modal, column);
  look::Confetti(column);
}

void BuildAddedCopy(ModalScript& modal, Widget& column) {
  AddTitle(modal, column);
  AddShipTag(modal, column);
  AddCard(modal, column, look::Teal, 1.7f);
  modal.ProgressBar = look::Bar(AddCardTexts(modal, column), Item(0, 30), look::Lime);

  auto& plain = Group(column, Item(), Column());
  // Two footers are built for the same panel, and each is kept as a whole in DefaultAction or
  // MergeAction so it can be switched on or off with a single reference.
  modal.DefaultAction = plain;
  AddMainKey(modal, plain);

  auto& offer = Group(column, Item(), Column(look::Gap));
  modal.MergeAction = offer;
  modal.Offer = AddMergeOffer(offer, HANDLER(modal, SecondaryAction));
  // Putting the merge off runs the same MainAction as the plain key, so either way the card is
  // kept.
  modal.MergeLater = look::Button(offer, Item(300, 76), look::Plain, HANDLER(modal, MainAction)).Label;
}

}  // namespace

void BuildModal(GameObject& object, ModalSetController& controller, const ModalStruct& content) {
  object.Add<Widget>();
  auto& modal = object.Add<ModalScript>();
  // Has to be set before a builder runs, because the builders read the ship and the card from it.
  modal.Modal = content;
  modal.Controller = controller;

  Widget& column = look::SafeBody(object);
  column.Layout = Column(22, {36, 36, 36, 48});
  // A new modal type needs a case here. Without one the panel would open as an empty column, with
  // no key to move the queue on.
  switch (content.modalType) {
    case ModalType::Gold: BuildAmount(modal, column, "store/gold_2", look::Gold); return;
    case ModalType::Diamond: BuildAmount(modal, column, "store/diamonds", look::Ice); return;
    case ModalType::DisposableSpecialCard:
    case ModalType::DisposableMovementCard: BuildDisposableCard(modal, column); return;
    case ModalType::RaisedLevel: BuildRaisedLevel(modal, column); return;
    case ModalType::NonDisposableSpecialCard: BuildAddedCopy(modal, column); return;
    case ModalType::CardUnlocked: BuildUnlockedCard(modal, column); return;
  }
}

ConfirmScript& BuildConfirm(GameObject& object, const ConfirmContent& content) {
  object.Add<Widget>();
  auto& confirm = object.Add<ConfirmScript>();
  const auto dialog = look::Dialog(object);
  // The second button's text alone decides whether this is a question. That adds the second key,
  // makes the first one quiet, and picks the help glyph.
  const bool isQuestion = !content.SecondButtonText.empty();

  // Room for the seal, which is 116 high and shifted up by 58, half its height, at the card's top
  // edge.
  dialog.Card.Layout.Padding.Min.y = 84;
  auto& seal = look::Panel(dialog.Card, At(anchor::Top, {0, -58}, {116, 116}),
                           look::Pill(content.IsGoodNews ? look::Teal : look::Violet));
  // A question takes precedence over good news for the glyph, while the colour follows good news
  // alone: a question with good news shows the help glyph on teal.
  look::Icon(seal, Fill(26),
             isQuestion           ? "glyphs/help"
             : content.IsGoodNews ? "glyphs/check"
                                  : "glyphs/info",
             look::Paper);

  look::Title(dialog.Body, content.Title);
  look::Paragraph(dialog.Body, content.Body);
  if (!content.Body2.empty()) look::Label(dialog.Body, Item(), look::Small().In(look::Slate), content.Body2);

  look::Button(dialog.Footer, Grow(), isQuestion ? look::Quiet : look::Loud, HANDLER(confirm, ButtonAction),
               content.ButtonText);
  if (isQuestion)
    look::Button(dialog.Footer, Grow(), look::Loud, HANDLER(confirm, SecondButtonAction), content.SecondButtonText);
  return confirm;
}

ModalSetController& AddModalSet(Scene& scene, std::string_view name) {
  Canvas& canvas = look::Layer(scene, name);
  canvas.Object().SetTag(core::Constants::TAG_MODAL_SET_CONTROLLER);
  auto& modals = canvas.Object().Add<ModalSetController>();
  modals.CanvasModalContainer = canvas;

  // Rewards get a sky of their own: busy screens would show through a scrim.
  auto& sky = AddWidget<look::Sky>(canvas, Fill());
  sky.PlanetSize = 0;
  sky.CatchesTouches = true;
  // Hidden until the controller's Cover switches it on through BlockRaycastImage. Left active, it
  // would catch touches while no reward is on show.
  sky.SetActive(false);
  modals.BlockRaycastImage = sky;
  return modals;
}

// The scene unloads at the end of its queue only if RunningFromModalSetAdditiveScene is set on the
// controller. That flag starts out false, and building the scene does not change it.
void BuildModalSetAdditive(Scene& scene) { AddModalSet(scene, "ModalSetAdditive"); }

}  // namespace frontend
