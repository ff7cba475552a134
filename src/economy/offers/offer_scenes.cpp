/*
 * Builds the widget trees of the offer overlays and wires them to the scripts that run them.
 * BuildOffer lays down the frame they share: a dialog with the store header, an empty stage, the
 * texts, a diamond key and a video key. It hands back the parts a scene still has to fill. Each
 * scene then puts a picture or a spotlight on the stage, sets the references its own script reads,
 * and adds the refusing key after the two paying ones.
 */
#include "economy/offers/offer_scenes.h"

#include "action/overlays/give_up_script.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "economy/offers/multiplier_scripts.h"
#include "economy/offers/out_of_cards_script.h"
#include "economy/offers/out_of_energy_script.h"
#include "economy/offers/out_of_ships_script.h"
#include "economy/store/header_script.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr float StageHeight = 300;
constexpr float PictureHeight = 370;

// Holds only references into the scene just built, so it owns nothing and is meant to be used up
// inside the builder that asked for it. PayKey is handed out because the out-of-cards scene hangs
// its pointing hand on it.
template <class Script>
struct OfferParts {
  Script& Offer;
  Widget& Stage;  // for the picture over the title
  Widget& Body;
  look::Key& PayKey;
};

// The caller fills the stage and adds the refusal to the keys.
template <class Script>
OfferParts<Script> BuildOffer(Scene& scene, std::string_view name) {
  const auto dialog = look::Dialog(scene, name);
  auto& offer = dialog.Root.Add<Script>();
  dialog.Card.Place.Offset.y = 40;
  dialog.Card.Layout.Padding = {28, 28, 28, 32};
  AddHeader(look::SafeBody(dialog.Root), At(anchor::Top, {0, look::Margin}, {440, 64}));

  // The stage goes into the body before the title, which puts the picture above the words. It
  // starts 300 high; AddPicture raises that to 370, while a spotlight keeps it.
  auto& stage = Group(dialog.Body, Item(0, StageHeight));
  offer.TitleText = look::Title(dialog.Body);
  offer.DescText = look::Paragraph(dialog.Body);

  // AddRefusal finds the place for its key through Offer::Keys, so this must be set before any
  // scene calls it.
  offer.Keys = dialog.Footer;
  dialog.Footer.Layout = Column(14, {20, 0});
  // The key carries two texts: its own label for the action, and a second one after the diamond
  // for the price. Scripts rewrite the price alone, as the out-of-cards one does when it shows
  // "0".
  auto& pay = look::Button(dialog.Footer, Item(), look::Golden, HANDLER(offer, HardCurrencyButtonAction));
  offer.SpendDiamondButtonText = pay.Label;
  pay.AddIcon("icons/diamond", 50);
  offer.HardCurrencyButtonText = pay.AddLabel();
  offer.Video = AddVideoButton(dialog.Footer, Item(0, look::ButtonHeight), HANDLER(offer, ViewAdButtonAction));
  offer.ModalSetController = frontend::AddModalSet(scene);
  return {offer, stage, dialog.Body, pay};
}

// Takes the base class, so it serves every offer here, and a text key that it translates itself.
// The handler need not belong to the offer: the out-of-ships scene passes one of its countdown.
void AddRefusal(Offer& offer, Handler handler, std::string_view key) {
  look::Button(*offer.Keys, Item(300, 76), look::Quiet, std::move(handler), core::Tr(key));
}

void AddPicture(Widget& stage, Picture picture) {
  stage.Place.Size.y = PictureHeight;
  look::Icon(stage, Fill(), std::move(picture));
  look::Sparkles(stage, Fill(), {210, 110}, look::Ice);
}

// Returns the inner group and not the panel, so whatever a scene adds is clipped 8 units inside
// the outline. The rays are 640 square on a stage 300 high and would spill over the frame without
// that clipping.
Widget& AddSpotlight(Widget& stage, Color color) {
  auto& tile = look::Panel(stage, Fill(), {color, 22, look::Outline, look::Ink});
  auto& inside = Group(tile, Fill(8));
  inside.ClipsChildren = true;
  look::Rays(inside, Centered({640, 640}), look::Paper.Faded(0.3f));
  return inside;
}

template <class Script>
void BuildMultiplier(Scene& scene, std::string_view name, Picture prize, Color color, std::int64_t amount) {
  const auto parts = BuildOffer<Script>(scene, name);
  Widget& spotlight = AddSpotlight(parts.Stage, color);
  look::Icon(spotlight, Centered({190, 190}, {-70, -26}), std::move(prize)).Object().Add<look::Bobbing>();
  Text& factor = look::Label(spotlight, Centered({170, 130}, {120, -26}), look::Banner().Sized(120).Upper(false), "×2");
  factor.Rotation = -8;
  factor.Object().Add<look::Breathing>(0.12f);
  look::Sparkles(spotlight, Fill(), {240, 110});

  // Shows the doubling in numbers: an amount of 1200 is drawn as 1200, an arrow and 2400, each
  // formatted by look::Grouped.
  auto& sum = look::Panel(spotlight, At(anchor::Bottom, {0, -10}, {Fit, 60}), look::Pill(look::Ink), Row(14, {28, 0}));
  look::Label(sum, Item(), look::Number().In(look::Mist), look::Grouped(amount));
  look::Icon(sum, Item(28, 28), "glyphs/next", look::Paper);
  look::Label(sum, Item(), look::Number().In(look::Gold), look::Grouped(2 * amount));
  AddRefusal(parts.Offer, HANDLER(parts.Offer, CloseAction), "CancelButton");
}

}  // namespace

// The amount is read while the scene is built and handed on by value, so gold gained after that
// does not show in the sum.
void BuildGoldMultiplier(Scene& scene) {
  BuildMultiplier<GoldMultiplierScript>(scene, "GoldMultiplier", "store/gold_1", look::Violet,
                                        core::Status().CurrentActionLoopGoldAmount());
}

void BuildXpMultiplier(Scene& scene) {
  BuildMultiplier<XPMultiplierScript>(scene, "XPMultiplier", "icons/xp", look::Blue,
                                      core::Status().CurrentActionLoopXpAmount());
}

void BuildOutOfCards(Scene& scene) {
  const auto parts = BuildOffer<OutOfCardsScript>(scene, "OutOfCards");
  auto& offer = parts.Offer;
  AddPicture(parts.Stage, "scenes/out_of_cards");
  // The tutorial panel and the hand are built for every showing, not just the first.
  // OutOfCardsScript::Start uses all three references without checking them, then hides the panel
  // and the hand from a player who has had the lesson.
  offer.CanvasTutorial = look::Panel(parts.Body, Item(), look::Tile(look::Ice), Row(look::Gap, 14));
  look::Icon(*offer.CanvasTutorial, Item(76, 76), "icons/gift").Object().Add<look::Breathing>(0.1f);
  offer.TutorialText = look::Label(*offer.CanvasTutorial, Grow(), look::Body().Left());
  offer.TutorialPointer = look::PointingHand(parts.PayKey, At(anchor::Right, {-50, 0}, {2, 2}));
  AddRefusal(offer, HANDLER(offer, GiveUpAction), "GiveUpText");
}

void BuildOutOfShips(Scene& scene) {
  const auto parts = BuildOffer<OutOfShipsScript>(scene, "OutOfShips");
  auto& spotlight = AddSpotlight(parts.Stage, look::Indigo);
  auto& view = AddWidget<ModelView>(spotlight, Centered({380, 380}), 0.78f);
  view.Sway = 24;
  view.Object().Add<look::Bobbing>();
  // OutOfShipsScript::Start puts the hull of the current ship in here, so the container has to be
  // set before the script starts.
  parts.Offer.ShipContainer = view.Stage();
  auto& countdown = AddWidget<action::GiveUpScript>(parts.Stage, At(anchor::TopRight, {-14, 14}, {96, 96}));
  // The key calls the countdown's script because the offer has no way of giving up of its own.
  AddRefusal(parts.Offer, HANDLER(countdown, GiveUpAction), "GiveUpText");
}

void BuildOutOfEnergy(Scene& scene) {
  const auto parts = BuildOffer<OutOfEnergyScript>(scene, "OutOfEnergy");
  AddPicture(parts.Stage, "scenes/out_of_energy");
  AddRefusal(parts.Offer, HANDLER(parts.Offer, CancelButtonAction), "CancelButton");
}

}  // namespace economy
