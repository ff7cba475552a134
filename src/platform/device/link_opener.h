// Opens links in the user's browser.
#pragma once

#include <string>

namespace platform {

class Desktop;
struct AppSettings;

enum class Page { PrivacyPolicy, TermsOfService, Store, Facebook, Instagram, Twitter, Youtube };

class LinkOpener {
 public:
  LinkOpener(Desktop& desktop, const AppSettings& settings) : _desktop(desktop), _settings(settings) {}

  // One of the maker's pages: where the settings say it is, or else a page that ships with the game.
  bool Open(Page page);
  // An address that may come from a server. Anything but a web or store link is logged and refused.
  bool Open(const std::string& url);

 private:
  Desktop& _desktop;
  const AppSettings& _settings;
};

// The links of the running game.
LinkOpener& Links();

}  // namespace platform
