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

struct Entry {
  std::string_view Name;
  void (*Build)(engine::Scene&);
};

void BuildFirstScene(engine::Scene& scene) {
  scene.Add("Loader").Add<Loader>();
  frontend::BuildIntro(scene);
}

constexpr Entry Entries[] = {
    // First steps
    {FirstScene, BuildFirstScene},
    {"GDPR", online::BuildGdpr},
    {"IntroAnimation", frontend::BuildIntroAnimation},
    {"updateAvailable", frontend::BuildUpdateAvailable},
    {"WelcomeFirstTime", frontend::BuildWelcomeFirstTime},
    // Home and settings
    {"NewHome", frontend::BuildNewHome},
    {"Configuration", frontend::BuildSettings},
    {"CanvasTutorialFirstTime", frontend::BuildCanvasTutorialFirstTime},
    // Story and results
    {"MissionSelection", frontend::BuildMissionSelection},
    {"LevelBegin", frontend::BuildLevelBegin},
    {"MissionEnd", frontend::BuildMissionEnd},
    {"InstantActionEnd", frontend::BuildInstantActionEnd},
    {"ChapterCompleted", frontend::BuildChapterCompleted},
    {"NewShipAnimation", frontend::BuildNewShipAnimation},
    {"TutShipIncomplete", frontend::BuildTutShipIncomplete},
    {"TutShipNewDiagonals", frontend::BuildTutShipNewDiagonals},
    {"TutShipNew3cards", frontend::BuildTutShipNew3cards},
    // Ships and rewards
    {"EditShips", frontend::BuildEditShips},
    {"BuyShips", frontend::BuildBuyShips},
    {"CardUpgraded", frontend::BuildCardUpgraded},
    {"ModalSetAdditive", frontend::BuildModalSetAdditive},
    // Over a run
    {"gamePaused", action::BuildGamePaused},
    {"GameOver", action::BuildGameOver},
    {"InGameHelp", action::BuildInGameHelp},
    // Economy
    {"Store", economy::BuildStore},
    {"achievements", economy::BuildAchievements},
    {"DailyReward", economy::BuildDailyReward},
    {"RaisedLevel", economy::BuildRaisedLevel},
    {"SuppliesRecovered", economy::BuildSuppliesRecovered},
    {"GoldMultiplier", economy::BuildGoldMultiplier},
    {"XPMultiplier", economy::BuildXpMultiplier},
    {"outOfCards", economy::BuildOutOfCards},
    {"outOfShips", economy::BuildOutOfShips},
    {"outOfEnergy", economy::BuildOutOfEnergy},
    // Arcade
    {"ArcadeBegin", online::BuildArcadeBegin},
    {"ArcadeEnd", online::BuildArcadeEnd},
    {"ArcadeEditUsername", online::BuildArcadeEditUsername},
    {"YesterdayStandings", online::BuildYesterdayStandings},
    {"ChallengeAwards", online::BuildChallengeAwards},
    {"YesterdayFriendsStandings", online::BuildYesterdayFriendsStandings},
};

}  // namespace

engine::SceneBuilder FindScene(std::string_view name) {
  const Entry* entry = std::ranges::find(Entries, name, &Entry::Name);
  if (entry != std::end(Entries)) return entry->Build;
  return action::RunSceneNamed(name);
}

}  // namespace app
