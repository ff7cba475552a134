// Writes a shot of every stop of the tour (tests/driver/tour.cpp), or of the named ones, as FOLDER/NAME.png.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "driver/tour.h"

// Drives the game to each chosen stop in turn and saves a picture; a DriveError is reported and
// counted without ending the run, while any other standard exception ends it, and both give exit
// code 1.
int main(int argc, char** argv) try {
  std::filesystem::path folder;
  std::vector<std::string> names;
  std::string language = "en-US";
  CLI::App program("Takes a shot of every screen of Starhand.");
  program.add_option("folder", folder, "Where the shots go")->required();
  program.add_option("stops", names, "Only these stops");
  program.add_option("--language", language, "A locale code such as de-DE");
  const auto options = platform::ParseOptions(program, argc, argv);
  if (!options) return 0;

  std::filesystem::create_directories(folder);
  int blocked = 0;
  for (const driver::Stop& stop : driver::TourStops()) {
    // An empty list selects every stop.
    if (!names.empty() && std::ranges::count(names, stop.Name) == 0) continue;
    driver::Visit visit(stop, {.Platform = *options}, language);
    try {
      visit.GoThere();
    } catch (const driver::DriveError& error) {
      std::cerr << stop.Name << ": " << error.what() << '\n';
      ++blocked;
    }
    // Reached after a DriveError too, so a blocked stop still gets its shot. concat keeps dots in
    // names: "a.b" becomes "a.b.png", where replace_extension would give "a.png".
    visit.Game().Shot((folder / stop.Name).concat(".png"));
  }
  return blocked == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "starhand-tour: " << error.what() << '\n';
  return 1;
}
