// The promotion module: shows the maker's other games. It downloads its two configurations and the pictures and videos
// that they name, works from the stored copies without a connection, and opens and closes four views.
//
// `BuildPromoModule` makes it, once a run; it outlives scenes. Change its settings before it wakes.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "xpromo/content/promo_data.h"
#include "xpromo/content/promo_files.h"
#include "xpromo/module/view_theme.h"

namespace engine {
class Image;
class VideoPlayer;
class Widget;
}  // namespace engine

namespace xpromo {

class CanvasScaler;
class PromoView;
class VelnoCrossPromo_FullScreenPromo;
class VelnoCrossPromo_Main;
class VelnoCrossPromo_MoreGames;
class VelnoCrossPromo_Single;

// A callback for the host's analytics.
template <class... Args>
struct Hook {
  // How the log names it when the host has not set it; null when that is not worth a line.
  const char* LogName = nullptr;
  std::function<void(Args...)> Call;
};

class VelnoCrossPromo : public engine::Component {
 public:
  // Takes the game's bundle id.
  using GameHook = Hook<const std::string&>;

  static constexpr const char* VCPVersion = "2.0.1";
  // The usual length of a view's transition.
  static constexpr float TransitionSeconds = 0.2f;
  static inline engine::Ref<VelnoCrossPromo> Instance;

  // While the module is disabled these do nothing. The results tell whether the view opened or closed.
  void ShowMoreGames(float seconds = TransitionSeconds);
  bool ShowDrawer(float seconds, bool useButtonStroke);
  bool HideDrawer(float seconds);
  // `offset` is from the middle of the screen, with y up; `rotation` is in degrees anticlockwise.
  bool ShowSingleGame(float seconds, engine::Vec2 offset, float rotation);
  bool HideSingleGame(float seconds);
  // Each promoted game is shown once in the life of an installation, unless forced.
  void ShowFullscreenPromo(bool force);

  bool disablePlugin() const { return pluginDisabled; }
  void disablePlugin(bool disable);

  void SetColorConfiguration(ViewType view, engine::Color primary, engine::Color secondary, engine::Color logo,
                             engine::Color text, engine::Color action);
  void SetCustomFont(ViewType view, const engine::Font* font);
  engine::Color GetColor(ViewType view, ColorType type);
  const engine::Font* GetCurrentFont(ViewType view);
  // A widget of the host's screen that makes way for the drawer.
  void SetDrawerOverrideRect(engine::Ref<engine::Widget> rect);
  static std::string GetVersion() { return VCPVersion; }

  // Each tells whether anything opened the page.
  bool ShowFacebook() const;
  bool ShowInstagram() const;
  bool ShowYoutube() const;
  bool ShowTwitter() const;

  // For the views.
  void OnClickedGame(const StoreListing& game) const;
  void OnClickedMoreGames();
  void OnClickedFullscreenPromo();
  // Empty when the picture cannot be shown.
  engine::Picture GetImage(const std::string& name) const;
  // Leaves `image` as it is when the picture cannot be shown.
  void GetSprite(const std::string& name, engine::Image& image) const;
  void PlayVideo(engine::VideoPlayer& player, const std::string& name) const;
  // Both choose among the games whose video is on the device. The first may miss, and then gives null.
  std::shared_ptr<PromoGame> GetPromoGame() const;
  PromoGames GetPromoGames(int amount, bool random) const;
  // The moment from which the drawer's mark shows again.
  engine::DateTime GetLastDateTimeMoreGamesClicked() const;

  template <class... Args>
  void Fire(const Hook<Args...>& hook, std::type_identity_t<Args>... args) const {
    if (hook.Call) {
      hook.Call(args...);
    } else {
      LogMissingHook(hook.LogName);
    }
  }

  // Settings.
  std::string serverUrl;
  std::string gameId;
  bool showLog = false;
  bool pluginDisabled = false;
  // Asks the server for its test configurations.
  bool testCrossPromo = false;
  // Reads both configurations from the game's assets.
  bool testLocally = false;
  int daysBetweenNotifications = 0;
  // How much more the canvas shows on a screen that is not elongated, as a share.
  float iPadDownscalePercentage = 0;
  ViewTheme drawer = DefaultDrawerTheme, single, fullPromo, moreGames;
  const engine::Font* defaultFont = nullptr;
  // Empty: the page of the game's own settings.
  std::string facebookUrl, instagramUrl, youtubeUrl, twitterUrl;

  engine::Ref<VelnoCrossPromo_Main> mainScreen;
  engine::Ref<VelnoCrossPromo_Single> singleScreen;
  engine::Ref<VelnoCrossPromo_MoreGames> moreGamesScreen;
  engine::Ref<VelnoCrossPromo_FullScreenPromo> fullscreenPromo;
  engine::Ref<CanvasScaler> canvasScaler;

  // What the configurations have brought.
  PromoGames promoGames;
  std::optional<GlobalGameData> globalPromoGame;
  std::string moreGamesTopBanner;
  bool moreGamesTopBannerAvailable = false;

  engine::Event<> colorsChanged, fontChanged, orientationChanged;

  GameHook crosspromo_interstitial_available{"CrossPromo_Interstitial_Available"};
  GameHook crosspromo_interstitial_shown{"CrossPromo_Interstitial_Shown"};
  GameHook crosspromo_interstitial_clicked{"CrossPromo_Interstitial_Clicked"};
  GameHook crosspromo_interstitial_closed{"CrossPromo_Interstitial_Closed"};
  Hook<> crosspromo_single_requested{"CrossPromo_Single_Requested"};
  GameHook crosspromo_single_shown;
  GameHook crosspromo_single_clicked;
  Hook<> crosspromo_single_closed;
  Hook<> crosspromo_drawer_requested{"CrossPromo_Drawer_Requested"};
  // Takes the number of games.
  Hook<int> crosspromo_drawer_Shown{"CrossPromo_Drawer_Shown"};
  GameHook crosspromo_drawer_clicked{"CrossPromo_Drawer_Clicked"};
  Hook<> crosspromo_drawer_moregamesclicked{"CrossPromo_Drawer_MoreGamesClicked"};
  Hook<> crosspromo_drawer_closed{"CrossPromo_Drawer_Closed"};
  Hook<> crosspromo_moregames_requested{"CrossPromo_MoreGames_Requested"};
  Hook<> crosspromo_moregames_shown{"CrossPromo_MoreGames_Shown"};
  GameHook crosspromo_moregames_clicked{"CrossPromo_MoreGames_Clicked"};
  Hook<> crosspromo_moregames_closed{"CrossPromo_MoreGames_Closed"};

 private:
  void Awake() override;
  void Update() override;

  // In the order of their ticks.
  std::vector<PromoView*> Views() const;
  void LoadConfigurations();
  void AdjustCanvas();
  // Each is false, and changes nothing, when the text is faulty.
  bool ReadConfiguration(const std::string& text);
  bool ReadGlobalConfiguration(const std::string& text);
  void FetchAssets(const std::shared_ptr<PromoGame>& game);
  void ShowGlobalPromoIfAvailable(bool force);
  ViewTheme& ThemeOf(ViewType view);
  void Log(const std::string& line) const;
  void LogMissingHook(const char* name) const;

  std::optional<PromoFiles> _files;
  // Chosen once a run.
  PromoGames _drawerGames;
  // Of the configuration last read in this run.
  std::optional<std::size_t> _jsonHash;
  engine::Vec2 _windowSize;
};

// The module of this run, for its own views.
inline VelnoCrossPromo& Module() { return *VelnoCrossPromo::Instance; }

}  // namespace xpromo
