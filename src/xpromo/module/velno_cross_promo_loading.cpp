// How the module comes by its configurations and their assets.
#include <fmt/format.h>

#include "engine/base/assets.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "xpromo/module/preference_keys.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {
namespace {

// An empty remote value keeps what the host or an earlier configuration has set, so a
// configuration can change a page but not clear it.
void ReplaceUnlessEmpty(std::string& setting, const std::string& remote) {
  if (!remote.empty()) setting = remote;
}

}  // namespace

// Reads the stored configuration before asking for a new one, so there are games to show without a
// connection. ReadConfiguration can therefore run twice in a run.
void VelnoCrossPromo::LoadConfigurations() {
  // Must come before the id is used in file names and compared with a normalized folder name.
  gameId = Normalized(gameId);
  // Made before any of the returns below, because the reading functions fetch assets through it,
  // in a local test too.
  _files.emplace(*this, serverUrl, std::bind_front(&VelnoCrossPromo::Log, this));
  if (testLocally) {
    ReadGlobalConfiguration(engine::ReadAsset("ModelData/vcp-global.json"));
    ReadConfiguration(engine::ReadAsset("ModelData/vcp-local.json"));
    return;
  }
  if (testCrossPromo) gameId = "test";
  if (pluginDisabled) return;

  const std::string file = gameId + ".json";
  if (const auto stored = platform::Data().Read(file)) {
    Log("Json exists, loading from disk");
    ReadConfiguration(*stored);
  }
  _files->FetchConfiguration("Json", gameId + "/" + file, file,
                             std::bind_front(&VelnoCrossPromo::ReadConfiguration, this));
  _files->FetchConfiguration("Global Json", testCrossPromo ? "testglobal.json" : "global.json", "global.json",
                             std::bind_front(&VelnoCrossPromo::ReadGlobalConfiguration, this));
}

bool VelnoCrossPromo::ReadConfiguration(const std::string& text) try {
  // Parsing comes first: if it throws, neither the hash nor any setting has been touched.
  const PromoGameDataCollection remote = ParseCollection(text);
  const std::size_t hash = std::hash<std::string>()(text);
  // The first configuration of a run has no former hash and is compared with itself, so it raises
  // no flag. A second one, downloaded after the stored copy was read, raises it when its text
  // differs.
  if (std::exchange(_jsonHash, hash).value_or(hash) != hash) platform::Preferences().SetInt(JsonHasChanged, 1);

  if (remote.remoteDaysBetweenNotifications > 0) daysBetweenNotifications = remote.remoteDaysBetweenNotifications;
  ReplaceUnlessEmpty(facebookUrl, remote.velnoFacebookUrl);
  ReplaceUnlessEmpty(instagramUrl, remote.velnoInstagramUrl);
  ReplaceUnlessEmpty(youtubeUrl, remote.velnoYoutubeUrl);
  ReplaceUnlessEmpty(twitterUrl, remote.velnoTwitterUrl);
  if (const std::string& banner = remote.remoteMoreGamesTopBanner; !banner.empty()) {
    moreGamesTopBanner = banner;
    // Reset before the fetch, so that a callback which runs at once is not undone. The callback
    // compares names because a later configuration may have chosen another banner by the time this
    // one arrives.
    moreGamesTopBannerAvailable = false;
    _files->FetchIfMissing(AssetType::moreGamesBanner, gameId, banner,
                           [this, banner] { moreGamesTopBannerAvailable |= banner == moreGamesTopBanner; });
  }

  // Drops the list's hold on the old games. Rows and the drawer's choice share ownership of theirs
  // and can go on using them.
  promoGames.clear();
  for (const PromoGameData& game : remote.promoGameData) {
    FetchAssets(promoGames.emplace_back(std::make_shared<PromoGame>(PromoGame{game})));
  }
  return true;
} catch (const ConfigurationError& error) {
  Log(fmt::format("Faulty json: {}", error.what()));
  return false;
}

// Gives each asset its own flag, set when that asset is there. A game thus becomes usable piece by
// piece: its video is enough for the drawer, whatever its pictures do.
void VelnoCrossPromo::FetchAssets(const std::shared_ptr<PromoGame>& game) {
  const PromoGameData& data = game->gameData;
  // The callback holds the game, which a fresh configuration may drop meanwhile.
  const auto fetch = [&](AssetType type, const std::string& name, bool& available) {
    // Capturing the reference `available` refers to the flag inside the game and not to the
    // parameter, so it holds after `fetch` has returned.
    _files->FetchIfMissing(
        type, data.folderName, name, [game, &available] { available = true; }, true);
  };
  fetch(AssetType::video, data.videoClip, game->clipAvailable);
  fetch(AssetType::bannerImage, data.bannerImage, game->bannerImageAvailable);
  fetch(AssetType::iconImage, data.iconImage, game->iconImageAvailable);
  fetch(AssetType::previewImage, data.videoPreviewImage, game->previewImageAvailable);
  for (int i = 0; i < ScreenshotCount; ++i) {
    // Relies on the screenshot types having consecutive values from screenshot1 on: i = 2 gives
    // the value two above it.
    const auto type = static_cast<AssetType>(static_cast<int>(AssetType::screenshot1) + i);
    fetch(type, data.screenshots[i], game->screenshotAvailable[i]);
  }
}

bool VelnoCrossPromo::ReadGlobalConfiguration(const std::string& text) try {
  // The text is parsed before emplace replaces the former game, so faulty text leaves that game in
  // place.
  GlobalGameData& game = globalPromoGame.emplace(ParseGlobalGame(text));
  // A promotion of this very game counts as shown too, so it does not open unless forced.
  game.shownToPlayer = platform::Preferences().GetString(LastShownGlobalPromo) == game.folderName ||
                       Normalized(game.folderName) == gameId;
  // Spares the downloads for a promotion that is not going to open by itself. Its image flags are
  // left unset here.
  if (game.shownToPlayer) return true;

  _files->FetchIfMissing(AssetType::largeImage, game.folderName, game.largeImage,
                         [this] { globalPromoGame->largeImageAvailable = true; });
  _files->FetchIfMissing(AssetType::iconImage, game.folderName, game.iconImage,
                         [this] { globalPromoGame->iconImageAvailable = true; });
  return true;
} catch (const ConfigurationError& error) {
  Log(fmt::format("Faulty global json: {}", error.what()));
  return false;
}

}  // namespace xpromo
