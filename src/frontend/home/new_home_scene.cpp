/*
 * Builds the home scene: the ship interior, one camera and one page per station, the bars around
 * the pages, and the animator that moves between them. The builders store their widgets in the
 * controller's fields, which it fills with text and state later. A tab or swipe reaches the
 * controller's GoTo, which sets the animator's parameter; the matching state then runs
 * ShowStation, which switches camera, page and tab together. The Stations array ties these three
 * by index, and it must be complete before the animator copies it.
 */
#include "core/audio/music_controller.h"
#include "economy/boxes/warehouse_controller.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "economy/store/header_script.h"
#include "engine/render/camera.h"
#include "engine/scene/animator.h"
#include "frontend/helpers/aspect_ratio_script.h"
#include "frontend/helpers/swipe_detector.h"
#include "frontend/home/fight_station_view.h"
#include "frontend/home/home_tutorial_script.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/home/ship_interior_script.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

using Home = NewHomeController;

constexpr float TopBarHeight = 112;
constexpr float TabBarHeight = 116;
// The bars reach this far past the body, to the edges of any window.
constexpr float Bleed = 400;
// Of the screen's height.
constexpr float WorkshopShare = 0.39f;
// Used for both the page slide and the camera blend, so that the two end together.
constexpr float TravelSeconds = 0.45f;

struct Viewpoint {
  const char* Name;
  Vec3 Eye;
  Vec3 Target;
};

// Indexed by Station, so the rows must keep the enum's order. Each name serves as the camera
// object's name and as the animator's state.
const Viewpoint Viewpoints[Home::StationCount] = {
    {"Hangar", {-9, 4.2f, -10}, {-9, -1.7f, 0}},
    {"Fight", {0, 4.4f, -11.5f}, {0, 0.45f, 0}},
    {"Warehouse", {9, 4.2f, -11}, {9, -0.9f, 0}},
};

struct StationParts {
  Ref<VirtualCamera> Camera;
  Ref<Widget> Page;
  Ref<look::Key> Tab;
};

using Stations = std::array<StationParts, Home::StationCount>;

VirtualCamera& AddViewpoint(Scene& scene, const Viewpoint& viewpoint) {
  auto& camera = scene.Add(viewpoint.Name, viewpoint.Eye).Add<VirtualCamera>();
  // The direction runs from eye to target: for Hangar it is (0, -5.9, 10), forward and down.
  camera.Object().SetRotation(LookRotation(viewpoint.Target - viewpoint.Eye));
  camera.NoiseAmplitude = 0.25f;
  camera.NoiseFrequency = 0.2f;
  return camera;
}

void AddTopBar(GameObject& body, Home& home) {
  // The panel starts 400 above the body and is 512 high, so its lower edge lies at 112, level with
  // the bar's content.
  look::Panel(body, TopBand(-Bleed, Bleed + TopBarHeight, -Bleed), {look::Night, 0, look::Outline, look::Ink});
  auto& bar = Group(body, TopBand(0, TopBarHeight, look::Margin), Row(12));
  economy::AddHeader(bar, Grow(1, 62));
  home.StoreButtonText = look::Button(bar, Item(132, 72), look::Golden, HANDLER(home, OpenStore)).Label;
  home.SettingsButtonText = look::Button(bar, Item(132, 72), look::Plain, HANDLER(home, SettingsAction)).Label;
  for (const auto& label : {home.StoreButtonText, home.SettingsButtonText}) label->Style = label->Style.OneLine();
}

// Fills in the Tab of each station, which the warehouse builder and ShowStation dereference later.
// The buttons are added from left to right in the enum's order, to match the way the pages slide.
void AddTabBar(GameObject& body, Home& home, Stations& stations) {
  look::Panel(body, BottomBand(-Bleed, Bleed + TabBarHeight, -Bleed), {look::Ink});
  auto& bar = Group(body, BottomBand(0, TabBarHeight, look::Margin), Row(12));
  const auto addTab = [&](Home::Station station, Handler handler) {
    auto& tab = look::Button(bar, Grow(1, 84), look::Plain, std::move(handler));
    tab.Label->Style = tab.Label->Style.OneLine();
    stations[station].Tab = tab;
    return tab.Label;
  };
  home.HangarButtonText = addTab(Home::Hangar, HANDLER(home, HangarAction));
  home.FightButtonText = addTab(Home::Fight, HANDLER(home, FightAction));
  home.WarehouseButtonText = addTab(Home::Warehouse, HANDLER(home, WarehouseAction));

  const auto badge = look::Badge(*stations[Home::Hangar].Tab);
  home.UpgradableCards = badge.Pill;
  home.UpgradableCardsLabel = badge.Text;
}

// The two empty groups are the first and last children that SetupShipList keeps, with the ship
// items between them. The page already begins below the top bar, so its height is taken off the
// first spacer: a screen 2000 high gives 780 - 112 = 668.
void AddHangarStation(GameObject& page, Home& home) {
  auto& list = AddWidget<ScrollView>(page, Fill(), Column(22, {look::Margin, 0}));
  // The list starts below the ship on the workshop's lift.
  Group(list, Item(0, WorkshopShare * Screen::Size().y - TopBarHeight));
  Group(list, Item(0, 8));
  home.SelectShipScrollContent = list;
}

void AddWarehouseStation(const Stations& stations, Home& home) {
  GameObject& page = *stations[Home::Warehouse].Page;
  home.WarehouseText = look::ScreenTitle(page);
  // Needs the tabs and the controller's ModalSetController, so the tab bar and the modal set must
  // be built first.
  auto& warehouse = economy::BuildWarehouse(page, *stations[Home::Fight].Tab);
  warehouse.HomeModalSet = home.ModalSetController;
  warehouse.WareHouseBadge = look::Badge(*stations[Home::Warehouse].Tab).Pill;
}

void AddHomeTutorial(GameObject& page) {
  auto& tutorial = page.Add<HomeTutorialScript>();
  tutorial.TutBoxOpenFightNextMissionMask = look::Panel(page, Fill({-Bleed, 0}), {look::Ink.Faded(0.6f)});
  // Looks up the loot box inside the page, so the warehouse must have been built there before.
  tutorial.TutBoxOpenFightNextMissionPointer = page.GetInChildren<economy::RaffleLootBoxScript>()->TutPointer->Object();
  tutorial.HideAll();
}

// Switches the camera and the tabs at once, and slides the pages. Pages stay active, since they keep their badges.
Tween ShowStation(const Stations& stations, int shown, float seconds) {
  Tween slide;
  for (int index = 0; index < Home::StationCount; ++index) {
    const auto& [camera, page, tab] = stations[index];
    const bool chosen = index == shown;
    // The chosen camera gets priority 1 and the others 0, which makes it the live one.
    camera->Priority = chosen;
    page->Touchable = chosen;
    tab->Style = chosen ? look::Plain : look::Dim;
    // Copied after the tab's style is set, so that the label takes the ink of the new style.
    tab->Label->Style.Ink = tab->Style.Label;
    // Pages sit side by side by their distance from the shown one: with Fight (1) shown, Hangar
    // goes one width to the left, Fight to 0 and Warehouse one width to the right.
    slide.With(SlideTo(*page, {(index - shown) * Screen::ReferenceWidth, 0}, seconds, Ease::InOutQuad));
    slide.With(FadeTo(*page, chosen, seconds, Ease::InOutQuad));
  }
  return slide.RealTime();
}

// The states capture the stations by value, because the array is a local of BuildNewHome and is
// gone when they run. The starting parameter must agree with the controller's initial
// _currentCameraState, which is Fight too.
Animator& AddStationAnimator(GameObject& root, const Stations& stations) {
  auto& animator = root.Add<Animator>();
  // The screen opens on the middle station, without a move.
  animator.SetInteger(Home::CameraParameter, Home::Fight);
  // Zero seconds places pages, tabs and camera priority directly, where the named states would
  // slide.
  animator.AddState("Arrive", [stations] { return ShowStation(stations, Home::Fight, 0); });
  animator.PlayState("Arrive");
  for (int index = 0; index < Home::StationCount; ++index) {
    animator.AddState(Viewpoints[index].Name, [=] { return ShowStation(stations, index, TravelSeconds); });
    animator.When(Home::CameraParameter, index, Viewpoints[index].Name);
  }
  return animator;
}

}  // namespace

void BuildNewHome(Scene& scene) {
  auto& interior = AddShipInterior(scene);
  GameObject& root = look::Layer(scene, "NewHomeController");
  auto& home = root.Add<Home>();
  root.Add<SwipeDetector>();
  root.Add<core::SongIndexScript>(core::SongIndexScript::Home);
  home.TVMonitor = AddScrambleMonitor(interior);

  auto& body = Group(look::SafeBody(root));
  auto& pages = Group(body, Fill({0, TopBarHeight, 0, TabBarHeight}));
  Stations stations;
  for (int index = 0; index < Home::StationCount; ++index) {
    // Sets the camera and the page; the Tab stays empty until AddTabBar.
    stations[index] = {AddViewpoint(scene, Viewpoints[index]), Group(pages)};
  }
  scene.Add("Camera").Add<Camera>().BlendSeconds = TravelSeconds;

  auto& fitter = body.Object().Add<AspectRatioScript>();
  fitter.HomeHangar = stations[Home::Hangar].Camera;
  fitter.HomeFight = stations[Home::Fight].Camera;
  fitter.HomeWarehouse = stations[Home::Warehouse].Camera;

  home.ModalSetController = AddModalSet(scene);
  AddTopBar(body, home);
  AddTabBar(body, home, stations);
  AddHangarStation(*stations[Home::Hangar].Page, home);
  AddFightStation(*stations[Home::Fight].Page, home);
  AddWarehouseStation(stations, home);
  AddHomeTutorial(*stations[Home::Warehouse].Page);
  // Comes last, because its states need the pages and tabs, and "Arrive" is played right away.
  home.Animator = AddStationAnimator(root, stations);
}

}  // namespace frontend
