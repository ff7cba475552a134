// The table of scenes: every key builds a screen of its name, and a screen whose script the scene flow hands to its
// callers carries that script on a root object.
#include "app/scenes.h"
#include "economy/offers/multiplier_scripts.h"
#include "economy/offers/out_of_energy_script.h"
#include "economy/store/store_script.h"
#include "frontend/helpers/canvas_tutorial_first_time_script.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/results/chapter_completed_script.h"
#include "frontend/results/new_ship_animation_script.h"
#include "frontend/ships/buy_ships_controller.h"
#include "frontend/ships/card_upgraded_script.h"
#include "frontend/ships/manage_ship_controller.h"
#include "frontend/story/mission_selection_script.h"
#include "online/accounts/arcade_edit_username.h"
#include "online/consent/gdpr_script.h"
#include "online/standings/challenge_awards_script.h"
#include "online/standings/yesterday_standings_script.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::SceneId;

// Each instantiation is a plain function with the same signature, so its address fits the pointer
// in `Handed` and unrelated script types can share one table.
template <class Script>
bool Carries(const engine::Scene& scene) {
  return scene.FindRoot<Script>() != nullptr;
}

// One row of the table below: a scene and the check that its expected script sits on a root
// object.
struct Handed {
  SceneId Scene;
  bool (*Carries)(const engine::Scene&);
};

// A scene without a row is still loaded by the test, but no script is asked of it. Keep one row
// per scene: the lookup stops at the first match, so a second row for the same scene would not be
// checked.
constexpr Handed HandedScripts[] = {
    {SceneId::NewHome, Carries<frontend::NewHomeController>},
    {SceneId::MissionSelection, Carries<frontend::MissionSelectionScript>},
    {SceneId::ChapterCompleted, Carries<frontend::ChapterCompletedScript>},
    {SceneId::NewShipAnimation, Carries<frontend::NewShipAnimationScript>},
    {SceneId::ArcadeEditUsername, Carries<online::ArcadeEditUsername>},
    {SceneId::XPMultiplier, Carries<economy::XPMultiplierScript>},
    {SceneId::GoldMultiplier, Carries<economy::GoldMultiplierScript>},
    {SceneId::EditShips, Carries<frontend::ManageShipController>},
    {SceneId::BuyShips, Carries<frontend::BuyShipsController>},
    {SceneId::OutOfEnergy, Carries<economy::OutOfEnergyScript>},
    {SceneId::Store, Carries<economy::StoreScript>},
    {SceneId::CardUpgraded, Carries<frontend::CardUpgradedScript>},
    {SceneId::YesterdayStandings, Carries<online::YesterdayStandingsScript>},
    {SceneId::YesterdayFriendsStandings, Carries<online::YesterdayFriendsStandingsScript>},
    {SceneId::ChallengeAwards, Carries<online::ChallengeAwardsScript>},
    {SceneId::GDPR, Carries<online::GdprScript>},
    {SceneId::CanvasTutorialFirstTime, Carries<frontend::CanvasTutorialFirstTimeScript>},
    {SceneId::ModalSetAdditive, Carries<frontend::ModalSetController>},
};

class SceneTable : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The cast from index to `SceneId` relies on the enumerators running from 0 to `SceneCount -
    // 1` without gaps.
    for (size_t at = 0; at < core::SceneCount; ++at) {
      const std::string_view name = core::SceneName(static_cast<SceneId>(at));
      Catalog[std::string(name)] = app::FindScene(name);
    }
    // The result and briefing screens show the mission last chosen.
    core::Scenes().SelectMission(MissionTemplate(210));
  }
};

// One test walks the whole table, so `SetUp` runs once and each scene loads after the ones before
// it in the same fixture. The trace names the scene that a failure belongs to.
TEST_F(SceneTable, EveryKeyBuildsAScreenOfItsName) {
  for (size_t at = 0; at < core::SceneCount; ++at) {
    const auto scene = static_cast<SceneId>(at);
    SCOPED_TRACE(core::SceneName(scene));
    // A name that isn't found ends the whole loop here, leaving later scenes untried, while the
    // `EXPECT` checks below let it go on.
    ASSERT_TRUE(app::FindScene(core::SceneName(scene)));
    core::Scenes().LoadScene(scene);
    // The load has two frames to take effect before the checks read the active scene.
    RunFrames(2);
    EXPECT_TRUE(core::Scenes().IsCurrent(scene));
    EXPECT_THAT(engine::Scenes::Active().Roots(), testing::Not(testing::IsEmpty()));
    const auto* handed = std::ranges::find(HandedScripts, scene, &Handed::Scene);
    // The end iterator means the scene has no row and must not be dereferenced. `NewHome`, for
    // example, matches the first row and so runs `Carries<frontend::NewHomeController>`.
    if (handed != std::end(HandedScripts)) {
      EXPECT_TRUE(handed->Carries(engine::Scenes::Active()));
    }
  }
}

}  // namespace
}  // namespace tests
