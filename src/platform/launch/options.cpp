/*
 * Turns the command line into Options with CLI11. Values land in locals while parse() runs, and a
 * fault, whether CLI11 or ReadSize finds it, leaves as a single runtime_error.
 */
#include "platform/launch/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "platform/device/device.h"

namespace platform {
namespace {

constexpr int MinWindowSide = 160;
constexpr int MaxWindowSide = 8192;

void ReadSize(const std::string& text, Options& options) {
  std::istringstream in(text);
  char cross = '\0';
  // The stream has to end right after the second number: "540x960" passes, "540x960px" and
  // "540*960" do not.
  const bool wellFormed = in >> options.Width >> cross >> options.Height && cross == 'x' && in.eof();
  const auto [shorter, longer] = std::minmax(options.Width, options.Height);
  // The limits apply to the shorter and the longer side, so 960x540 is as good as 540x960, while
  // 100x960 fails because 100 < 160.
  if (wellFormed && shorter >= MinWindowSide && longer <= MaxWindowSide) return;
  throw CLI::ValidationError(
      "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, not {}", MinWindowSide, MaxWindowSide, text));
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  CLI::App program("Starhand: fly a spaceship with a hand of cards.", "starhand");
  return ParseOptions(program, argc, argv);
}

std::optional<Options> ParseOptions(CLI::App& program, int argc, const char* const* argv) {
  Options options;
  std::string dataFolder;
  program.add_option("--data", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/starhand)")
      ->type_name("DIR");
  program.add_option("--server", options.Server, "Play on this starhand-server (default: none, all stays local)")
      ->type_name("URL");
  program
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options); }, "Window size (default: 540x960)")
      ->type_name("WxH");
  program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), AppVersion()));

  try {
    program.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Success derives from ParseError, so it has to be caught first; exit() prints the help or
    // version text.
    program.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
  }
  // Without --data the string is still empty, which selects the default folder.
  options.DataFolder = dataFolder;
  return options;
}

}  // namespace platform
