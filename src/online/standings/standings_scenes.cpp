// The layouts of the three overlays of yesterday's results.
#include "action/ship/ship_hulls_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/render/drawables.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"
#include "online/arcade/leaderboard_list.h"
#include "online/arcade/leaderboard_view.h"
#include "online/standings/challenge_awards_script.h"
#include "online/standings/yesterday_standings_script.h"

namespace online {
namespace {

using namespace engine;

// Gives the planet no size and lays the page out as one centred column. Parts take their place in
// the order they are added, so the builders below add them from top to bottom.
Widget& AddPage(const look::ScreenParts& screen) {
  screen.Sky.PlanetSize = 0;
  return Group(screen.Body, Fill(), Column(20, {look::Margin, 32, look::Margin, 40}, Align::Center));
}

// Builds what the two boards share and fills the fields that ShowBoard writes, except ButtonText.
// The caller sets that one afterwards, which puts the button below the list.
void AddBoard(GameObject& page, StandingsScreen& standings, Picture emblem) {
  Widget& top = Group(page, Item(0, 170));
  look::Rays(top, Centered({520, 520}));
  look::Icon(top, Fill(), std::move(emblem)).Object().Add<look::Entrance>();
  standings.Title1 = look::Label(page, Item(0, 64), look::Banner().OneLine());
  standings.Title2 = look::Label(page, Item(), look::Subheading().In(look::Ice));
  standings.List = AddLeaderboardList(page, Grow());
}

// The button starts without a text. The label is returned so that the script's setup can fill it
// in.
Ref<Text> AddContinueButton(GameObject& page, Handler handler) {
  return look::Button(page, Item(ArcadeKeySize.x, ArcadeKeySize.y), look::Loud, std::move(handler)).Label;
}

// The award stands on a pedestal, and the ship that won it circles round.
auto AwardOf(const char* model, Vec3 position) {
  // Model and position are captured by value, because the builder runs only when SetupView picks a
  // tier, long after AwardOf has returned.
  return [=](GameObject& award, core::ShipType type) {
    AddModel(award, "pedestal", {0, -0.08f, 0}, 0.66f);
    AddModel(award, model, position);
    GameObject& orbit = award.AddChild("Orbit");
    const int hull = core::Constants::DEFAULT_SHIP_OPTIONS.at(type).SelectedShipHullId;
    GameObject& ship = Instantiate(core::Hub().ShipHullsController->GetShipHull(hull), orbit);
    // The ship stands 0.85 to the side of the orbit's centre, so turning the orbit carries it
    // round the pedestal.
    ship.SetLocalPosition({0.85f, 0.35f, 0});
    ship.SetScale(0.45f);
    orbit.SetLocalRotation(Euler(0, 190, 0));
    // A full turn ends where it began, so the loop shows no jump.
    PlayTween(orbit, RotateBy(orbit, {0, -360, 0}, 7, Ease::Linear).Loop().RealTime());
  };
}

}  // namespace

void BuildYesterdayStandings(Scene& scene) {
  const auto screen = look::Screen(scene, "YesterdayStandings", ArcadeSky);
  auto& standings = screen.Root.Add<YesterdayStandingsScript>();
  Widget& page = AddPage(screen);
  AddBoard(page, standings, "icons/trophy");
  standings.ComeBack = look::Label(page, Item(), look::Body().In(look::Paper));
  standings.ButtonText = AddContinueButton(page, HANDLER(standings, ButtonAction));
}

void BuildYesterdayFriendsStandings(Scene& scene) {
  const auto screen = look::Screen(scene, "YesterdayFriendsStandings", ArcadeSky);
  auto& standings = screen.Root.Add<YesterdayFriendsStandingsScript>();
  Widget& page = AddPage(screen);
  AddBoard(page, standings, "icons/friends");
  standings.ButtonText = AddContinueButton(page, HANDLER(standings, ButtonAction));
}

void BuildChallengeAwards(Scene& scene) {
  const auto screen = look::Screen(scene, "ChallengeAwards", ArcadeSky);
  auto& awards = screen.Root.Add<ChallengeAwardsScript>();
  const Vec3 floating{0, 0.58f, 0};
  // The place in this list is the tier's index: 0, 1 and 2 are the trophies, 3 and 4 the medal, 5
  // the egg. Reordering it would hand out the wrong model.
  awards.Awards = {AwardOf("trophy_gold", {}), AwardOf("trophy_silver", {}), AwardOf("trophy_bronze", {}),
                   AwardOf("medal", floating), AwardOf("medal", floating),   AwardOf("egg", floating)};

  Widget& page = AddPage(screen);
  Widget& stage = Group(page, Item(0, 680));
  look::Rays(stage, Centered({1000, 1000}));
  auto& view = AddWidget<ModelView>(stage, Fill(), 1.08f);
  FrameTrophy(view);
  // SetupView destroys all children of this pivot before it adds an award, so nothing lasting may
  // be put under it.
  awards.AwardPivot = view.Stage();
  look::Sparkles(stage, Fill(), {280, 260});
  awards.AwardText = look::Label(page, Item(0, 90), look::Banner().OneLine());
  awards.AwardDesc = look::Label(page, Item(0, 130), look::Subheading().In(look::Ice).Top());
  awards.ButtonText = AddContinueButton(page, HANDLER(awards, ButtonAction));
  // Added to the body and not to the page, so it takes no room in the column.
  look::Confetti(screen.Body);
  core::SoundFxManager::PlayClip("sounds/FX/LevelUp");
  awards.ModalSetController = frontend::AddModalSet(scene);
}

}  // namespace online
