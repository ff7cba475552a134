/*
 * Finds the address of a page and hands it to the desktop. A page whose setting is empty opens
 * from the game's own assets; other addresses pass through the string overload and its check of
 * the scheme, even when they come from the settings.
 */
#include "platform/device/link_opener.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "platform/device/desktop.h"
#include "platform/launch/settings.h"
#include "platform/net/url.h"

namespace platform {
namespace {

struct Destination {
  // A pointer to member, so the constant table can name a setting before any settings exist.
  std::string AppSettings::*Address;
  const char* Suffix;  // "{}" stands for the store id.
  const char* BundledPage;
};

// In the order of Page.
constexpr std::array<Destination, 7> Destinations = {{
    {&AppSettings::SiteUrl, "/privacy-policy/", "pages/privacy-policy.html"},
    {&AppSettings::SiteUrl, "/terms-of-service/", "pages/terms-of-service.html"},
    {&AppSettings::StoreUrl, "/{}", "pages/about.html"},
    {&AppSettings::FacebookUrl, "", "pages/about.html"},
    {&AppSettings::InstagramUrl, "", "pages/about.html"},
    {&AppSettings::TwitterUrl, "", "pages/about.html"},
    {&AppSettings::YoutubeUrl, "?sub_confirmation=1", "pages/about.html"},
}};

}  // namespace

bool LinkOpener::Open(Page page) {
  const Destination& destination = Destinations.at(static_cast<size_t>(page));
  const std::string& address = _settings.*destination.Address;
  if (address.empty())
    return _desktop.OpenUrl("file://" + EscapePath(engine::AssetPath(destination.BundledPage).string()));
  // With the store id "abc", the suffix "/{}" becomes "/abc". Suffixes without braces ignore the
  // extra argument.
  return Open(address + fmt::format(fmt::runtime(destination.Suffix), _settings.StoreId));
}

bool LinkOpener::Open(const std::string& url) {
  // A "file:" link is refused here, which is why the bundled page above goes straight to the
  // desktop.
  if (IsWebUrl(url) || HasScheme(url, "market") || HasScheme(url, "itms-apps")) return _desktop.OpenUrl(url);
  engine::LogWarning("Not a web or store link: {:?}", url);
  return false;
}

}  // namespace platform
