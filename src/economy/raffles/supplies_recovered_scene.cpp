/*
 * Builds the supplies screen and the home tutorial around the same RaffleLootBoxScript. The
 * supplies screen gets two hidden box screens with a shared layout, one for a stored box and one
 * for a full warehouse, and the script later shows one of them. The home version leaves those two
 * unset, which sends the script down its tutorial path.
 */
#include "economy/boxes/loot_box_collected_script.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"

namespace economy {

using namespace engine;

namespace {

// The label stays without text here; the script writes it when it starts the tutorial.
void AddTutorialText(RaffleLootBoxScript& raffle, GameObject& parent, Placement place) {
  raffle.TutTex = look::Panel(parent, place, look::Card(look::Ice), Row(18, {18, 16}));
  look::Icon(*raffle.TutTex, Item(104, 104), "pilots/pigeon");
  raffle.TutorialText = look::Label(*raffle.TutTex, Grow(), look::Body().Sized(27).Left());
}

// The references point at widgets in the scene, so they stay good after the struct itself is gone.
struct BoxScreenParts {
  Widget& Backdrop;  // behind the box
  Widget& Card;
};

BoxScreenParts LayOutBoxScreen(LootBoxScreen& screen) {
  // Both screens start hidden, and RaffleLootBoxScript activates the one that fits the box.
  screen.SetActive(false);
  auto& backdrop = Group(screen, Centered({600, 600}, {0, -110}));
  screen.TitleText = look::Label(screen, TopBand(90, 170, 48), look::Banner());
  screen.TitleText->Object().Add<look::Entrance>(0.2f);
  // The box takes the backdrop's placement, so effects added to the backdrop are centred behind
  // it.
  screen.MeshContainer = AddWidget<SupplyBoxView>(screen, backdrop.Place);
  screen.MeshContainer->Radius = 0.72f;

  auto& card = look::Panel(screen, BottomBand(210, Fit, 48), look::Card(), Column(look::Gap, 32));
  card.Object().Add<look::Entrance>(0.6f);
  screen.DescriptionText = look::Paragraph(card);
  auto& key =
      look::Button(screen, At(anchor::Bottom, {0, -56}, {420, 108}), look::Loud, HANDLER(screen, ContinueAction));
  screen.ContinueButtonText = key.Label;
  return {backdrop, card};
}

LootBoxCollectedScript& AddStoredScreen(GameObject& body) {
  auto& screen = Group(body).Object().Add<LootBoxCollectedScript>();
  const auto parts = LayOutBoxScreen(screen);
  look::Rays(parts.Backdrop, Centered({1500, 1500}), look::Gold.Faded(0.3f));
  look::Sparkles(parts.Backdrop, Fill(), {280, 230});

  // The box drops in, and its first landing throws up the confetti.
  auto& box = *screen.MeshContainer;
  // The exchange keeps the laid-out offset {0, -110} as the target and puts the box at -1100,
  // where the slide starts.
  const Vec2 rest = std::exchange(box.Place.Offset, {0, -1100});
  Tween drop = Sequence().Wait(0.15f).Then(SlideTo(box, rest, 0.9f, Ease::OutBounce));
  // A bounce ease first touches its end at 1/2.75 of its time: 0.15 + 0.9 / 2.75 is about 0.48 s.
  // Change the wait or the slide and this time must change too. The capture binds to the widget
  // itself, not to the local `parts`.
  drop.At(0.48f, Sequence().Call([&backdrop = parts.Backdrop] { look::Confetti(backdrop); }));
  box.Play(drop.RealTime());
  return screen;
}

LootBoxCollectedScriptFull& AddFullScreen(GameObject& body) {
  auto& screen = Group(body).Object().Add<LootBoxCollectedScriptFull>();
  const auto parts = LayOutBoxScreen(screen);
  // The shared layout has already put the description in the card, so the picture is moved to the
  // front of the column to stand above it.
  look::Icon(parts.Card, Item(0, 260), "scenes/warehouse_full").Object().SetSiblingIndex(0);

  // The box tumbles off into space.
  constexpr float DriftSeconds = 9;
  auto& box = *screen.MeshContainer;
  box.Spin = 40;
  box.Place.Offset = {-60, -230};
  box.Object().SetScale(0.75f);
  // Slide, shrink and turn are joined to run side by side for the same 9 s, while the scale goes
  // from 0.75 to 0.3.
  Tween drift = SlideTo(box, {170, -290}, DriftSeconds).With(ScaleTo(box, 0.3f, DriftSeconds));
  box.Play(drift.With(RotateBy(box.Stage(), {50, 0, 120}, DriftSeconds)).RealTime());
  return screen;
}

}  // namespace

void BuildSuppliesRecovered(Scene& scene) {
  const auto screen = look::Screen(scene, "SuppliesRecovered");
  screen.Sky.PlanetSize = 0;
  auto& raffle = screen.Root.Add<RaffleLootBoxScript>();
  raffle.LootBoxCollectedScript = AddStoredScreen(screen.Body);
  raffle.LootBoxCollectedScriptFull = AddFullScreen(screen.Body);
  // The tutorial panel belongs to the body and not to either box screen, so it can appear over
  // whichever one is shown.
  AddTutorialText(raffle, screen.Body, BottomBand(384, Fit, 48));
  frontend::AddModalSet(scene);
}

void AddWarehouseTutorial(GameObject& station, float height, GameObject& wayBack) {
  GameObject& root = Group(station);
  // The name is a shared constant, so code that looks this object up must use the same one.
  root.SetName(RaffleLootBoxScript::HomeObjectName);
  auto& raffle = root.Add<RaffleLootBoxScript>();
  AddTutorialText(raffle, root, BottomBand(height, Fit, look::Margin));
  raffle.TutPointer = look::PointingHand(wayBack, Centered({2, 2}, {50, -24}));
  // The pointer starts hidden and is left to other code to show, since the tutorial text comes
  // first.
  raffle.TutPointer->SetActive(false);
}

}  // namespace economy
