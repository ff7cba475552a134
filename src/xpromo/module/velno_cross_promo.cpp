/*
 * Runs the module from its waking on and stands between the host, the views and the preferences.
 * Awake hides the views and starts the loading, which fills promoGames and globalPromoGame; Update
 * ticks the views and reports changes of the window. The host's calls choose among those games and
 * open a view, and the views report clicks back here, where links open and hooks fire. Openings
 * are refused while pluginDisabled is set.
 */
#include "xpromo/module/velno_cross_promo.h"

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_player.h"
#include "platform/device/link_opener.h"
#include "platform/storage/preference_store.h"
#include "xpromo/canvas/canvas_scaler.h"
#include "xpromo/drawer/velno_cross_promo_main.h"
#include "xpromo/list/velno_cross_promo_more_games.h"
#include "xpromo/module/preference_keys.h"
#include "xpromo/views/velno_cross_promo_full_screen_promo.h"
#include "xpromo/views/velno_cross_promo_single.h"

namespace xpromo {
namespace {

using namespace engine;
using platform::Page;
using platform::Preferences;

constexpr int DrawerCapacity = 2;
constexpr int SingleGamePicks = 10;
constexpr float FullscreenFadeSeconds = 0.1f;
// Keeps a server's number from overflowing the date.
constexpr int MostDaysBetweenNotifications = 36500;

bool OpenPage(const std::string& url, Page fallback) {
  return url.empty() ? platform::Links().Open(fallback) : platform::Links().Open(url);
}

}  // namespace

void VelnoCrossPromo::Awake() {
  // Comes first because the views reach the module through Module(), which dereferences Instance.
  Instance = this;
  Object().KeepAcrossScenes();
  for (PromoView* view : Views()) view->SetActive(false);
  // Must precede AdjustCanvas, which reads it. It also keeps the first Update from reporting a
  // change that did not happen.
  _windowSize = Screen::WindowSize();
  LoadConfigurations();
  if (!testLocally) AdjustCanvas();
}

// Leaves out the views that are not set, so the loops over them need no null check.
std::vector<PromoView*> VelnoCrossPromo::Views() const {
  std::vector<PromoView*> views{mainScreen.Get(), moreGamesScreen.Get(), singleScreen.Get(), fullscreenPromo.Get()};
  std::erase(views, nullptr);
  return views;
}

void VelnoCrossPromo::AdjustCanvas() {
  // Elongated means a long side of at least twice the short one: 2400 by 1080 is, 2048 by 1536 is
  // not. With a percentage of 0.1 the latter is enlarged by 1.1 in landscape and 1.05 in portrait.
  const bool elongated = std::max(_windowSize.x, _windowSize.y) >= 2 * std::min(_windowSize.x, _windowSize.y);
  if (!elongated) canvasScaler->Enlarge(1 + iPadDownscalePercentage * (IsLandscape() ? 1 : 0.5f));
}

void VelnoCrossPromo::Update() {
  // Stores the new size while comparing the old one, so a change raises the event once. Any change
  // of size counts, not just a turn of the screen.
  if (std::exchange(_windowSize, Screen::WindowSize()) != Screen::WindowSize()) orientationChanged.Raise();
  for (PromoView* view : Views()) {
    // The second test keeps a view ticking through its transition, even if it does not count as
    // active then.
    if (view->IsActive() || view->IsIntransition()) view->Tick();
  }
  // Spares drawing the game under the list.
  Object().Get<Canvas>()->Opaque = moreGamesScreen->IsActive() && !moreGamesScreen->IsIntransition();
}

// Passes all games, even those whose video has not arrived, unlike the drawer and the single
// panel, which go by clipAvailable.
void VelnoCrossPromo::ShowMoreGames(float seconds) {
  if (!pluginDisabled) moreGamesScreen->MoveIn(seconds, promoGames);
}

bool VelnoCrossPromo::ShowDrawer(float seconds, bool useButtonStroke) {
  if (pluginDisabled) return false;
  // Fires before it is known whether there is anything to show, so it counts requests and not
  // openings.
  Fire(crosspromo_drawer_requested);
  if (!mainScreen) {
    if (showLog) LogWarning("VelnoCrossPromo: Drawer not assigned!");
    return false;
  }
  // A choice once made stays for the run, even if a new configuration arrives. An empty one is
  // tried again at the next call, when a video may have come in.
  if (_drawerGames.empty()) _drawerGames = GetPromoGames(DrawerCapacity, false);
  if (_drawerGames.empty()) return false;

  // Either reason is enough for the mark: the quiet days are over, or the configuration has
  // changed. Without a stored date the first holds, as the date then reads as the earliest one.
  const bool hasNews = GetLastDateTimeMoreGamesClicked() < Time::UtcNow() || Preferences().GetInt(JsonHasChanged) == 1;
  mainScreen->ShowDrawer(seconds);
  mainScreen->Setup(_drawerGames, hasNews, useButtonStroke);
  return true;
}

bool VelnoCrossPromo::HideDrawer(float seconds) {
  if (pluginDisabled || !mainScreen || !mainScreen->IsActive()) return false;
  mainScreen->HideDrawer(seconds);
  return true;
}

bool VelnoCrossPromo::ShowSingleGame(float seconds, Vec2 offset, float rotation) {
  if (pluginDisabled) return false;
  Fire(crosspromo_single_requested);
  const auto game = GetPromoGame();
  if (game) singleScreen->ShowSingleGameElement(seconds, offset, rotation, game->gameData);
  return game != nullptr;
}

bool VelnoCrossPromo::HideSingleGame(float seconds) {
  if (pluginDisabled || !singleScreen->IsActive()) return false;
  singleScreen->HideSingleGameElement(seconds);
  return true;
}

void VelnoCrossPromo::ShowFullscreenPromo(bool force) {
  if (!pluginDisabled) ShowGlobalPromoIfAvailable(force);
}

// Forcing skips the tests for the images and for an earlier showing, but a global configuration
// must still have been read.
void VelnoCrossPromo::ShowGlobalPromoIfAvailable(bool force) {
  if (!globalPromoGame) return;
  GlobalGameData& game = *globalPromoGame;
  const bool available = game.iconImageAvailable && game.largeImageAvailable && !game.shownToPlayer;
  if (!force && !available) return;

  Fire(crosspromo_interstitial_available, game.androidBundleId);
  // Marked in memory for this run and in the preferences for later ones, where
  // ReadGlobalConfiguration compares the folder name.
  game.shownToPlayer = true;
  Preferences().SetString(LastShownGlobalPromo, game.folderName);
  fullscreenPromo->ShowFullscreenPromo(FullscreenFadeSeconds, game);
}

void VelnoCrossPromo::disablePlugin(bool disable) {
  if (disable) {
    // The flag must be set after these calls: HideDrawer and HideSingleGame return at once when
    // pluginDisabled is true, and the views would stay open.
    HideDrawer(0);
    HideSingleGame(0);
    fullscreenPromo->HideFullscreenPromo();
  }
  pluginDisabled = disable;
}

// Returns a reference, through which the setters change the theme in place. A view type without a
// case of its own gets the list's theme.
ViewTheme& VelnoCrossPromo::ThemeOf(ViewType view) {
  switch (view) {
    case ViewType::drawer: return drawer;
    case ViewType::single: return single;
    case ViewType::fullPromo: return fullPromo;
    default: return moreGames;
  }
}

void VelnoCrossPromo::SetColorConfiguration(ViewType view, Color primary, Color secondary, Color logo, Color text,
                                            Color action) {
  ViewTheme& theme = ThemeOf(view);
  // Replaces the whole theme, so the custom font is passed along to survive a change of colours.
  theme = {primary, secondary, logo, text, action, theme.customFont};
  colorsChanged.Raise();
}

void VelnoCrossPromo::SetCustomFont(ViewType view, const Font* font) {
  ThemeOf(view).customFont = font;
  fontChanged.Raise();
}

Color VelnoCrossPromo::GetColor(ViewType view, ColorType type) {
  const ViewTheme& theme = ThemeOf(view);
  switch (type) {
    case ColorType::primary: return theme.primary;
    case ColorType::secondary: return theme.secondary;
    case ColorType::logo: return theme.logo;
    case ColorType::action: return theme.action;
    default: return theme.text;
  }
}

const Font* VelnoCrossPromo::GetCurrentFont(ViewType view) {
  const Font* custom = ThemeOf(view).customFont;
  return custom ? custom : defaultFont;
}

void VelnoCrossPromo::SetDrawerOverrideRect(Ref<Widget> rect) { mainScreen->SetOverrideMenuRect(rect); }

bool VelnoCrossPromo::ShowFacebook() const { return OpenPage(facebookUrl, Page::Facebook); }
bool VelnoCrossPromo::ShowInstagram() const { return OpenPage(instagramUrl, Page::Instagram); }
bool VelnoCrossPromo::ShowYoutube() const { return OpenPage(youtubeUrl, Page::Youtube); }
bool VelnoCrossPromo::ShowTwitter() const { return OpenPage(twitterUrl, Page::Twitter); }

void VelnoCrossPromo::OnClickedGame(const StoreListing& game) const { platform::Links().Open(game.androidUrl); }

void VelnoCrossPromo::OnClickedMoreGames() {
  const std::chrono::days quiet(std::min(daysBetweenNotifications, MostDaysBetweenNotifications));
  // Stores the end of the quiet time, not the moment of the click. Three days add
  // 2,592,000,000,000 ticks of 100 ns, and such numbers need 64 bits, hence the text.
  Preferences().SetString(LastNotification, std::to_string((Time::UtcNow() + quiet - EarliestDateTime).count()));
  // Clears the other reason for the mark; otherwise it would show again despite the quiet days.
  Preferences().SetInt(JsonHasChanged, 0);
  Fire(crosspromo_moregames_requested);
  ShowMoreGames();
}

DateTime VelnoCrossPromo::GetLastDateTimeMoreGamesClicked() const {
  const std::string stored = Preferences().GetString(LastNotification);
  TimeSpan::rep ticks = 0;
  // Text that is empty or no number leaves ticks at 0, and a negative number is raised to 0. Both
  // give the earliest date, so the mark shows.
  std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
  return EarliestDateTime + TimeSpan(std::max<TimeSpan::rep>(ticks, 0));
}

// Needs globalPromoGame to be set, which ShowGlobalPromoIfAvailable checks before it opens the
// view.
void VelnoCrossPromo::OnClickedFullscreenPromo() {
  Fire(crosspromo_interstitial_clicked, globalPromoGame->androidBundleId);
  OnClickedGame(*globalPromoGame);
}

Picture VelnoCrossPromo::GetImage(const std::string& name) const {
  const Picture picture = StoredPicture(name);
  // An empty name means that no picture was named, which is not worth a line in the log.
  if (!picture && !name.empty()) Log(fmt::format("Cannot show {:?}", name));
  return picture;
}

void VelnoCrossPromo::GetSprite(const std::string& name, Image& image) const {
  if (const Picture picture = GetImage(name)) image.Source = picture;
}

void VelnoCrossPromo::PlayVideo(VideoPlayer& player, const std::string& name) const {
  player.PrepareFile(StoredVideo(name));
  player.Play();
}

// Draws blindly and may hit the same game twice, so it can miss although a playable game exists:
// with one playable game in four, ten draws all fail in about 6% of cases.
std::shared_ptr<PromoGame> VelnoCrossPromo::GetPromoGame() const {
  if (promoGames.empty()) return nullptr;
  for (int pick = 0; pick < SingleGamePicks; ++pick) {
    if (const auto& game = Random::Pick(promoGames); game->clipAvailable) return game;
  }
  return nullptr;
}

// Works on a copy of the list, so promoGames keeps its games; the games themselves are shared.
// Without `random` the last one goes each time: of five playable games and an amount of 2, indices
// 4, 3 and 2 are erased and the first two stay in their order. A negative amount counts as 0.
PromoGames VelnoCrossPromo::GetPromoGames(int amount, bool random) const {
  PromoGames games = promoGames;
  std::erase_if(games, [](const auto& game) { return !game->clipAvailable; });
  for (int count = static_cast<int>(games.size()); count > std::max(amount, 0); --count) {
    games.erase(games.begin() + (random ? Random::Range(0, count) : count - 1));
  }
  return games;
}

void VelnoCrossPromo::Log(const std::string& line) const {
  if (showLog) engine::Log("VCP: {}", line);
}

void VelnoCrossPromo::LogMissingHook(const char* name) const {
  if (showLog && name) LogError("VCP: No callback for {}, analytics not implemented?", name);
}

}  // namespace xpromo
