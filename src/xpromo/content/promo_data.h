// The two configurations of the promotion server. Their JSON keys are the field names; a missing key leaves its field
// empty, and unknown keys are ignored. Every text here comes from outside: see `promo_files.h` before using one as a
// file name.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xpromo {

inline constexpr int ScreenshotCount = 4;

// What both configurations say about a game.
struct StoreListing {
  std::string folderName;
  std::string appName;
  std::string iconImage;
  // These two are the ones in use: the page to open, and the id for analytics.
  std::string androidUrl;
  std::string androidBundleId;
  std::string iOSUrl;
  std::string iOSBundleId;
};

struct PromoGameData : StoreListing {
  std::string videoClip;
  std::string videoPreviewImage;
  std::string bannerImage;
  // The keys "screenshot1" to "screenshot4".
  std::array<std::string, ScreenshotCount> screenshots;
};

// This game's own configuration: the games to promote in it, in display order.
struct PromoGameDataCollection {
  int remoteDaysBetweenNotifications = 0;
  std::string remoteMoreGamesTopBanner;
  std::string velnoFacebookUrl, velnoInstagramUrl, velnoYoutubeUrl, velnoTwitterUrl;
  std::vector<PromoGameData> promoGameData;
};

// The configuration that all the maker's games share: one game for the full-screen promotion.
struct GlobalGameData : StoreListing {
  std::string largeImage;

  // Set by the module, never by the server.
  bool largeImageAvailable = false;
  bool iconImageAvailable = false;
  bool shownToPlayer = false;
};

// A promoted game, and which of its files are on the device.
struct PromoGame {
  PromoGameData gameData;
  bool clipAvailable = false;
  bool iconImageAvailable = false;
  bool bannerImageAvailable = false;
  bool previewImageAvailable = false;
  std::array<bool, ScreenshotCount> screenshotAvailable{};
};

using PromoGames = std::vector<std::shared_ptr<PromoGame>>;

class ConfigurationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each throws a `ConfigurationError` unless the text is a whole JSON object with members of the right types.
PromoGameDataCollection ParseCollection(std::string_view text);
GlobalGameData ParseGlobalGame(std::string_view text);

}  // namespace xpromo
