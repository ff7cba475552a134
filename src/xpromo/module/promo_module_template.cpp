/*
 * Puts the module's object together: canvas, settings, scaler and the four views, with references
 * to them stored in the module. Nothing is loaded here; the module's Awake does that from the
 * settings made here. The drawer and the single panel lie within the safe zone, while the list and
 * the full-screen promotion are added to the canvas itself.
 */
#include "xpromo/module/promo_module_template.h"

#include "platform/backend/backend_connection.h"
#include "xpromo/canvas/canvas_scaler.h"
#include "xpromo/canvas/listeners.h"
#include "xpromo/drawer/drawer_view.h"
#include "xpromo/list/more_games_view.h"
#include "xpromo/module/velno_cross_promo.h"
#include "xpromo/views/promotion_views.h"
#include "xpromo/views/view_kit.h"

namespace xpromo {
namespace {

using namespace engine;

// Over every screen and overlay, under rewarded videos and the cover between screens.
constexpr int CanvasOrder = 100;
// Names no customFont. GetCurrentFont falls back to defaultFont for a view whose custom font is
// null.
constexpr ViewTheme StarhandTheme{
    .primary = look::Paper, .secondary = look::Night, .logo = look::Paper, .text = look::Ink, .action = look::Red};

}  // namespace

VelnoCrossPromo& BuildPromoModule(GameObject& root, const Translate& translate) {
  root.SetName("VelnoCrossPromo");
  root.Add<Canvas>(CanvasOrder);
  auto& promo = root.Add<VelnoCrossPromo>();
  promo.serverUrl = platform::Backend().PromotionUrl();
  // Names the configuration's folder and file on the server, and lets ReadGlobalConfiguration
  // recognise a promotion of this very game.
  promo.gameId = "starhand";
  // Holds until a configuration brings a number above zero.
  promo.daysBetweenNotifications = 3;
  promo.iPadDownscalePercentage = 0.1f;
  // Each view gets its own copy, so SetColorConfiguration can later change one without the others.
  promo.drawer = promo.single = promo.fullPromo = promo.moreGames = StarhandTheme;
  promo.defaultFont = look::Heading().Face;

  auto& canvas = AddWidget<CanvasScaler>(root, Centered(Screen::Size()));
  promo.canvasScaler = canvas;
  root.Add<VelnoCrossPromo_SetCanvas>().canvasScaler = canvas;

  Widget& safeZone = AddSafeZone(canvas);
  promo.mainScreen = AddDrawer(safeZone, {ViewType::drawer, translate});
  promo.singleScreen = AddSinglePanel(safeZone, {ViewType::single, translate});
  promo.moreGamesScreen = AddMoreGames(canvas, {ViewType::moreGames, translate});
  promo.fullscreenPromo = AddFullScreenPromo(canvas, {ViewType::fullPromo, translate});
  return promo;
}

}  // namespace xpromo
