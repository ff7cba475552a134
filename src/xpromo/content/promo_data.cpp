/*
 * Turns JSON text into the promotion records. Parse creates an empty record, and the Read
 * overloads fill it field by field through Take, nesting from a collection to its games and their
 * shared listing part. Fields that the text leaves out keep their defaults, while malformed text
 * or a value of the wrong type ends in a ConfigurationError.
 */
#include "xpromo/content/promo_data.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace xpromo {
namespace {

using nlohmann::json;

// A missing or null member leaves the field as it was. The object check comes first because find
// on an array or a number would just report nothing found.
template <class T>
void Take(const json& object, const std::string& key, T& field) {
  if (!object.is_object()) throw ConfigurationError("an object was expected");
  if (const auto member = object.find(key); member != object.end() && !member->is_null()) member->get_to(field);
}

// A number beyond the field's range stops at its end instead of wrapping round to some other count.
void Take(const json& object, const std::string& key, int& field) {
  // Going through a double selects the template above, not this overload again. 3000000000 becomes
  // 2147483647, and 2.9 is cut to 2.
  double number = field;
  Take(object, key, number);
  field =
      static_cast<int>(std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Read(const json& object, StoreListing& game) {
  Take(object, "folderName", game.folderName);
  Take(object, "appName", game.appName);
  Take(object, "iconImage", game.iconImage);
  Take(object, "androidUrl", game.androidUrl);
  Take(object, "androidBundleId", game.androidBundleId);
  Take(object, "iOSUrl", game.iOSUrl);
  Take(object, "iOSBundleId", game.iOSBundleId);
}

void Read(const json& object, PromoGameData& game) {
  // The cast picks the StoreListing overload; without it this function would call itself without
  // end.
  Read(object, static_cast<StoreListing&>(game));
  Take(object, "videoClip", game.videoClip);
  Take(object, "videoPreviewImage", game.videoPreviewImage);
  Take(object, "bannerImage", game.bannerImage);
  // Keys count from 1 and the array from 0, so "screenshot1" fills the first element.
  for (int i = 0; i < ScreenshotCount; ++i) Take(object, "screenshot" + std::to_string(i + 1), game.screenshots[i]);
}

void Read(const json& object, GlobalGameData& game) {
  Read(object, static_cast<StoreListing&>(game));
  Take(object, "largeImage", game.largeImage);
}

void Read(const json& object, PromoGameDataCollection& collection) {
  Take(object, "remoteDaysBetweenNotifications", collection.remoteDaysBetweenNotifications);
  Take(object, "remoteMoreGamesTopBanner", collection.remoteMoreGamesTopBanner);
  Take(object, "velnoFacebookUrl", collection.velnoFacebookUrl);
  Take(object, "velnoInstagramUrl", collection.velnoInstagramUrl);
  Take(object, "velnoYoutubeUrl", collection.velnoYoutubeUrl);
  Take(object, "velnoTwitterUrl", collection.velnoTwitterUrl);

  const auto games = object.find("promoGameData");
  if (games == object.end() || games->is_null()) return;
  // A value that is not an array throws here, and Parse converts the error.
  for (const json& game : games->get_ref<const json::array_t&>()) Read(game, collection.promoGameData.emplace_back());
}

template <class Record>
Record Parse(std::string_view text) try {
  Record record;
  Read(json::parse(text), record);
  return record;
} catch (const json::exception& error) {
  throw ConfigurationError(error.what());
}

}  // namespace

PromoGameDataCollection ParseCollection(std::string_view text) { return Parse<PromoGameDataCollection>(text); }
GlobalGameData ParseGlobalGame(std::string_view text) { return Parse<GlobalGameData>(text); }

}  // namespace xpromo
