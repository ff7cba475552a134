// The promotion server's files: fetched with retries, and kept in the data folder under their bare names.
//
// The saved game lies in that folder too, and the server chooses the names. So an asset is only ever read or written
// under a bare file name with a picture or video extension, and every use of a name goes through here.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/picture.h"

namespace engine {
class Component;
}

namespace platform {
struct WebRequest;
}

namespace xpromo {

enum class AssetType {
  video = 0,
  previewImage = 1,
  bannerImage = 2,
  iconImage = 3,
  largeImage = 4,
  screenshot1 = 5,
  screenshot2 = 6,
  screenshot3 = 7,
  screenshot4 = 8,
  moreGamesBanner = 9,
};

// In lower case and without blanks, as ids and folder names are compared and asked for.
std::string Normalized(std::string_view name);

// Empty when the picture is absent, corrupt or oversized.
engine::Picture StoredPicture(std::string_view name);
// Empty for a name that is not a video's.
std::filesystem::path StoredVideo(std::string_view name);

class PromoFiles {
 public:
  using Logger = std::function<void(const std::string&)>;
  // Takes a configuration's text in; false when it is faulty.
  using Reader = std::function<bool(const std::string&)>;

  // `owner` holds this object. `serverUrl` ends in a slash.
  PromoFiles(engine::Component& owner, std::string serverUrl, Logger log)
      : _owner(owner), _serverUrl(std::move(serverUrl)), _log(std::move(log)) {}

  // `path` lies below the server's address. The text replaces the stored `file` only once `read` has accepted it.
  // `kind` names the download in the log.
  void FetchConfiguration(std::string kind, const std::string& path, std::string file, Reader read);

  // `available` runs once the asset is on the device: at once when it already is, never when it cannot be had.
  // `ofGame`: a promoted game's entry names it, so a failure more likely means that the entry is stale.
  void FetchIfMissing(AssetType type, std::string_view folderName, const std::string& name,
                      std::function<void()> available, bool ofGame = false);

 private:
  // Gets nothing when the last attempt has failed.
  using Done = std::function<void(const std::string* body)>;

  // `hint` follows each error in the log.
  void Download(const std::string& kind, const std::string& hint, const platform::WebRequest& request, const Done& done,
                int retryCount = 0);
  void StoreAsset(const std::string& name, const std::string* bytes);

  engine::Component& _owner;
  std::string _serverUrl;
  Logger _log;
  // The assets under way, so that the stored and the fresh configuration do not both download one.
  std::map<std::string, std::vector<std::function<void()>>> _waiting;
};

}  // namespace xpromo
