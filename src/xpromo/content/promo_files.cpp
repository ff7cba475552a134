/*
 * Decides which names from the server may be used in the data folder, and downloads configurations
 * and assets into it with a limited number of retries. Both kinds of fetch go through `Download`,
 * which hands its callback the body on success, or null after the last attempt. An asset passes
 * the name check, then the look into the data folder, then `_waiting`, where requests for one name
 * share a download until `StoreAsset` writes the bytes and runs their callbacks. A configuration
 * takes none of these steps: its reader judges the text before it is written.
 */
#include "xpromo/content/promo_files.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "platform/net/url.h"
#include "platform/net/web_client.h"
#include "platform/storage/data_folder.h"

namespace xpromo {
namespace {

// Counts the repeats after the first attempt: with 2, a request goes out at most three times.
constexpr int Retries = 2;
constexpr int RetrySeconds = 30;
constexpr std::size_t MaxVideoBytes = 64 << 20;
constexpr std::chrono::minutes AssetTimeout{2};

// In the order of AssetType.
constexpr const char* TypeNames[] = {"video",       "previewImage", "bannerImage", "iconImage",   "largeImage",
                                     "screenshot1", "screenshot2",  "screenshot3", "screenshot4", "moreGamesBanner"};

// The loop takes unsigned chars because `std::tolower` is undefined for negative values, which
// bytes beyond ASCII can have.
std::string Lower(std::string_view text) {
  std::string lower;
  for (const unsigned char c : text) lower += static_cast<char>(std::tolower(c));
  return lower;
}

// The ban on a leading dot covers "." and ".." too, so a name that passes cannot lead out of its
// folder.
bool IsPathSegment(std::string_view name) {
  return !name.empty() && !name.starts_with('.') &&
         std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); });
}

// Only the comparison is in lower case: "Clip.MP4" passes as a video, and is stored and requested
// with its capitals.
bool IsFileName(std::string_view name, std::initializer_list<std::string_view> extensions) {
  const std::string lower = Lower(name);
  return IsPathSegment(name) && std::ranges::any_of(extensions, [&](auto end) { return lower.ends_with(end); });
}

bool IsPictureName(std::string_view name) { return IsFileName(name, {".png", ".jpg", ".jpeg"}); }
bool IsVideoName(std::string_view name) { return IsFileName(name, {".mp4", ".m4v", ".mov", ".webm"}); }

}  // namespace

std::string Normalized(std::string_view name) {
  std::string lower = Lower(name);
  std::erase(lower, ' ');
  return lower;
}

engine::Picture StoredPicture(std::string_view name) {
  return IsPictureName(name) ? engine::Picture::Decode(platform::Data().Read(name).value_or("")) : engine::Picture();
}

std::filesystem::path StoredVideo(std::string_view name) {
  return IsVideoName(name) ? platform::Data().PathOf(name) : std::filesystem::path();
}

void PromoFiles::FetchConfiguration(std::string kind, const std::string& path, std::string file, Reader read) {
  Download(kind, "", {.Url = _serverUrl + platform::EscapePath(path)}, [file, read](const std::string* text) {
    if (text && read(*text)) platform::Data().Write(file, *text);
  });
}

void PromoFiles::FetchIfMissing(AssetType type, std::string_view folderName, const std::string& name,
                                std::function<void()> available, bool ofGame) {
  if (name.empty()) return;
  const bool video = type == AssetType::video;
  const char* typeName = TypeNames[static_cast<int>(type)];
  const std::string folder = Normalized(folderName);
  if (!IsPathSegment(folder) || !(video ? IsVideoName(name) : IsPictureName(name))) {
    engine::LogWarning("VCP: Skipping {} {:?} of {:?}: not a usable name", typeName, name, folderName);
    return;
  }
  if (platform::Data().Exists(name)) {
    _log(fmt::format("{} already exists, {}", typeName, name));
    available();
    return;
  }

  auto& waiting = _waiting[name];
  waiting.push_back(std::move(available));
  if (waiting.size() > 1) return;

  _log(fmt::format("Downloading {}, {}", typeName, name));
  // Only the folder is normalized: "My Game" with the video "Clip.mp4" gives
  // "mygame/video/Clip.mp4".
  const std::string path = folder + (video ? "/video/" : "/image/") + name;
  platform::WebRequest request{.Url = _serverUrl + platform::EscapePath(path), .Timeout = AssetTimeout};
  if (video) request.MaxBytes = MaxVideoBytes;
  const char* hint = ofGame ? " : Is the server config file updated?" : "";
  Download("Asset", hint, request, [this, name](const std::string* bytes) { StoreAsset(name, bytes); });
}

void PromoFiles::StoreAsset(const std::string& name, const std::string* bytes) {
  // The entry leaves the map before the callbacks run, so one of them may ask for the same name
  // again. It leaves after a failure too; otherwise later requests would queue behind a download
  // that has ended.
  const auto waiting = _waiting.extract(name);
  if (!bytes || !platform::Data().Write(name, *bytes)) return;
  for (const auto& available : waiting.mapped()) available();
}

void PromoFiles::Download(const std::string& kind, const std::string& hint, const platform::WebRequest& request,
                          const Done& done, int retryCount) {
  platform::Web().Send(_owner, request, [=, this](const platform::WebResponse& response) {
    if (response.Ok()) {
      done(&response.Body);
      return;
    }
    _log(fmt::format("{} download error: {}{}", kind, response.Error, hint));
    if (retryCount == Retries) {
      done(nullptr);
      return;
    }

    _log(fmt::format("Retrying {} download in {} seconds", Lower(kind), RetrySeconds));
    // Captures copies, since the caller's arguments are gone when the timer fires.
    const auto retry = [=, this] { Download(kind, hint, request, done, retryCount + 1); };
    _owner.Invoke(RetrySeconds, retry, engine::Clock::Real);
  });
}

}  // namespace xpromo
