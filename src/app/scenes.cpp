/*
 * Turns a scene's name into the function that builds it. FindScene first searches a constant table
 * that pairs scene ids with builders, then leaves any other name to action::RunSceneNamed, so the
 * scenes of a run need no rows here. Game passes FindScene to the engine as its default catalog,
 * and its first load goes through the same search. The table holds no state, and its completeness
 * is checked while compiling.
 */
#include "app/scenes.h"

#include <algorithm>
#include "action/stage/run_scene.h"

#include "action/overlays/game_over_script.h"
#include "action/overlays/game_paused_script.h"
#include "action/overlays/in_game_help_script.h"
#include "app/hub_template.h"
#include "economy/daily/daily_reward_script.h"
#include "economy/offers/offer_scenes.h"
#include "economy/quests/achievements_script.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "economy/raffles/raised_levels_script.h"
#include "economy/store/store_script.h"
#include "frontend/helpers/canvas_tutorial_first_time_script.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/intro/intro_animation_script.h"
#include "frontend/intro/intro_script.h"
#include "frontend/intro/update_script.h"
#include "frontend/intro/welcome_first_time.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/results/chapter_completed_script.h"
#include "frontend/results/instant_action_end_script.h"
#include "frontend/results/mission_end_script.h"
#include "frontend/results/new_ship_animation_script.h"
#include "frontend/settings/settings_script.h"
#include "frontend/ships/buy_ships_controller.h"
#include "frontend/ships/card_upgraded_script.h"
#include "frontend/ships/manage_ship_controller.h"
#include "frontend/story/level_begin_script.h"
#include "frontend/story/mission_selection_script.h"
#include "frontend/tutorials/tut_ship_scripts.h"
#include "online/accounts/arcade_edit_username.h"
#include "online/arcade/arcade_begin_controller.h"
#include "online/arcade/arcade_end_controller.h"
#include "online/consent/gdpr_script.h"
#include "online/standings/challenge_awards_script.h"
#include "online/standings/yesterday_standings_script.h"

namespace app {
namespace {

using core::SceneId;

// A plain function pointer, unlike a std::function, lets the table be a compile-time constant,
// which the static_assert below it needs.
struct Entry {
  SceneId Id;
  void (*Build)(engine::Scene&);
};

// The intro needs more than its own builder: the Loader has to be in the same scene to make the
// hub. It is added before the intro's objects, and its object destroys itself once awake.
void BuildFirstScene(engine::Scene& scene) {
  scene.Add("Loader").Add<Loader>();
  frontend::BuildIntro(scene);
}

// A new scene takes a row at the position of its id, not at the end of a fitting group; the group
// headings are only for reading.
constexpr Entry Entries[] = {
    // First steps
    {SceneId::Intro, BuildFirstScene},
    {SceneId::GDPR, online::BuildGdpr},
    {SceneId::IntroAnimation, frontend::BuildIntroAnimation},
    {SceneId::UpdateAvailable, frontend::BuildUpdateAvailable},
    {SceneId::WelcomeFirstTime, frontend::BuildWelcomeFirstTime},
    // Home and settings
    {SceneId::NewHome, frontend::BuildNewHome},
    {SceneId::Configuration, frontend::BuildSettings},
    {SceneId::CanvasTutorialFirstTime, frontend::BuildCanvasTutorialFirstTime},
    // Story and results
    {SceneId::MissionSelection, frontend::BuildMissionSelection},
    {SceneId::LevelBegin, frontend::BuildLevelBegin},
    {SceneId::MissionEnd, frontend::BuildMissionEnd},
    {SceneId::InstantActionEnd, frontend::BuildInstantActionEnd},
    {SceneId::ChapterCompleted, frontend::BuildChapterCompleted},
    {SceneId::NewShipAnimation, frontend::BuildNewShipAnimation},
    {SceneId::TutShipIncomplete, frontend::BuildTutShipIncomplete},
    {SceneId::TutShipNewDiagonals, frontend::BuildTutShipNewDiagonals},
    {SceneId::TutShipNew3cards, frontend::BuildTutShipNew3cards},
    // Ships and rewards
    {SceneId::EditShips, frontend::BuildEditShips},
    {SceneId::BuyShips, frontend::BuildBuyShips},
    {SceneId::CardUpgraded, frontend::BuildCardUpgraded},
    {SceneId::ModalSetAdditive, frontend::BuildModalSetAdditive},
    // Over a run
    {SceneId::GamePaused, action::BuildGamePaused},
    {SceneId::GameOver, action::BuildGameOver},
    {SceneId::InGameHelp, action::BuildInGameHelp},
    // Economy
    {SceneId::Store, economy::BuildStore},
    {SceneId::Achievements, economy::BuildAchievements},
    {SceneId::DailyReward, economy::BuildDailyReward},
    {SceneId::RaisedLevel, economy::BuildRaisedLevel},
    {SceneId::SuppliesRecovered, economy::BuildSuppliesRecovered},
    {SceneId::GoldMultiplier, economy::BuildGoldMultiplier},
    {SceneId::XPMultiplier, economy::BuildXpMultiplier},
    {SceneId::OutOfCards, economy::BuildOutOfCards},
    {SceneId::OutOfShips, economy::BuildOutOfShips},
    {SceneId::OutOfEnergy, economy::BuildOutOfEnergy},
    // Arcade
    {SceneId::ArcadeBegin, online::BuildArcadeBegin},
    {SceneId::ArcadeEnd, online::BuildArcadeEnd},
    {SceneId::ArcadeEditUsername, online::BuildArcadeEditUsername},
    {SceneId::YesterdayStandings, online::BuildYesterdayStandings},
    {SceneId::ChallengeAwards, online::BuildChallengeAwards},
    {SceneId::YesterdayFriendsStandings, online::BuildYesterdayFriendsStandings},
};
// Breaks the build when an id is added, removed or moved without its row. The search below goes by
// name and does not depend on the order, but without this check a forgotten scene would show only
// when something tried to load it.
static_assert(core::InKeyOrder(Entries, core::SceneCount), "a builder for every scene, in the order of scene_id.h");

}  // namespace

engine::SceneBuilder FindScene(std::string_view name) {
  // Each row's name is worked out from its id during the search, so the table has no strings of
  // its own to keep in step with scene_id.h. Without a match the pointer is one past the last row
  // and must not be dereferenced.
  const Entry* entry = std::ranges::find(Entries, name, [](const Entry& entry) { return core::SceneName(entry.Id); });
  if (entry != std::end(Entries)) return entry->Build;
  // Reached only by names outside the table, so a table scene wins over a run scene of the same
  // name.
  return action::RunSceneNamed(name);
}

}  // namespace app
