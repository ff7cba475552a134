/*
 * Plays the game from commands on standard input and writes one line of JSON for each line that is
 * not empty, until the input ends. The options are read first, because the driver takes its seed
 * and starting moment from the launch settings when it is built.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/time/parse_date_time.h"

namespace {

engine::DateTime ParseMoment(const std::string& text) {
  const auto moment = engine::ParseDateTime(text);
  if (!moment) throw std::runtime_error("--now takes a moment such as 2026-03-14T12:00:00Z");
  return *moment;
}

void Drive(int argc, char** argv) {
  driver::Launch launch;
  CLI::App program("Plays Starhand from commands on standard input, one a line, and answers each with a line of JSON.");
  program.add_option("--seed", launch.Seed, "The seed of every random draw");
  program.add_option_function<std::string>(
      "--now", [&](const std::string& text) { launch.Now = ParseMoment(text); }, "The wall clock at the start, in UTC");
  const auto options = platform::ParseOptions(program, argc, argv);
  // Without options no game starts, and the program still ends with 0.
  if (!options) return;
  launch.Platform = *options;

  driver::Driver game(launch);
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    // Invalid UTF-8 is replaced instead of throwing, and std::endl flushes, so a program that
    // waits for this answer gets it before sending its next command.
    std::cout << driver::RunCommand(game, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Drive(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "starhand-drive: " << error.what() << '\n';
    return 1;
  }
}
