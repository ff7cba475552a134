// Hosts, handles, ids and keys: what differs between one publisher's copy of the game and another's.
// They come from settings.json, whose members are named like the fields. The file and each of its members are optional.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct AppSettings {
  // Throws std::runtime_error with one line for the user when the file is there but faulty.
  // A `server` that is not empty replaces the file's.
  static AppSettings Load(const std::filesystem::path& file, const std::string& server = {});

  // Addresses are http or https and never end in a slash.
  std::string Server;          // A starhand-server. Empty: the backend runs inside the game.
  std::string SocialGraphUrl;  // Serves the pictures of social accounts.
  // Where links lead. Empty: to a page that ships with the game.
  std::string SiteUrl;
  std::string StoreUrl;  // The game's store page is this, a slash and `StoreId`.
  std::string FacebookUrl;
  std::string InstagramUrl;
  std::string TwitterUrl;
  std::string YoutubeUrl;

  std::string StoreId = "starhand";
  std::string DevelopmentTitleId = "SHDV";
  std::string ProductionTitleId = "SHPR";
  std::string AttributionKey;
  bool PlatformSignIn = false;
};

// The settings of the running game.
const AppSettings& Settings();

}  // namespace platform
