// How the game was asked to start: the command line, and the choices that a test driver makes in its place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace platform {

struct Options {
  std::filesystem::path DataFolder;    // Empty: $XDG_DATA_HOME/starhand.
  std::filesystem::path SettingsFile;  // Empty: $XDG_CONFIG_HOME/starhand/settings.json.
  std::string Server;                  // Replaces the server of the settings.
  int Width = 540;
  int Height = 960;
  // Nobody is watching: links, notifications and rumble are recorded instead of reaching the desktop.
  bool Unattended = false;
  bool LogErrorsOnly = false;
};

// The game's command line. Gives nothing when it only asked for --help or --version, which have then been printed.
// Throws std::runtime_error with one line for the user when it is faulty.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

// The same for a program that has added flags of its own to `program`.
std::optional<Options> ParseOptions(CLI::App& program, int argc, const char* const* argv);

}  // namespace platform
