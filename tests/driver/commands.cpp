/*
 * Turns one line of text into a call on the driver and gives back a JSON object. The first word
 * selects a function from a table, which reads its own arguments from the rest of the line and may
 * fill in the answer. Bad arguments and failed actions both throw DriveError, which becomes an
 * answer with "ok" false, so the caller can go on to the next line.
 */
#include "driver/commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bot/bot.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/story.h"

namespace driver {
namespace {

// One command under way.
class Call {
 public:
  Call(driver::Driver& driver, const std::string& line) : Game(driver), _words(line) {}

  template <class T>
  T Next(const char* what) {
    T value{};
    // A missing word and one of the wrong type fail alike: "wait soon" gives "expected a number of
    // seconds".
    if (!(_words >> value)) throw DriveError(std::string("expected ") + what);
    return value;
  }

  double Seconds() {
    const auto seconds = Next<double>("a number of seconds");
    if (seconds < 0 || seconds > LongestSeconds) throw DriveError("the number of seconds is out of range");
    return seconds;
  }

  // Braces evaluate from left to right, so the first number is x; the arguments of an ordinary
  // function call would have no such order.
  engine::Vec2 Pixel() { return {Next<float>("x and y"), Next<float>("x and y")}; }

  std::string Rest(const char* what) {
    std::string rest;
    // Blanks before the argument are dropped and those inside it stay, so a name may hold spaces.
    if (!std::getline(_words >> std::ws, rest)) throw DriveError(std::string("expected ") + what);
    return rest;
  }

  driver::Driver& Game;
  nlohmann::json Answer = nlohmann::json::object();

 private:
  static constexpr double LongestSeconds = 1e10;

  std::istringstream _words;
};

const std::map<std::string, void (*)(Call&)> Commands = {
    {"wait", [](Call& call) { call.Game.Wait(call.Seconds()); }},
    {"until", [](Call& call) { call.Game.Until(call.Rest("a scene")); }},
    {"tap", [](Call& call) { call.Game.Tap(call.Rest("a widget's name")); }},
    {"press", [](Call& call) { call.Game.Press(call.Pixel()); }},
    {"move", [](Call& call) { call.Game.Move(call.Pixel()); }},
    {"release", [](Call& call) { call.Game.Release(); }},
    {"type", [](Call& call) { call.Game.Type(call.Rest("a text")); }},
    {"background", [](Call& call) { call.Game.Background(call.Seconds()); }},
    {"state", [](Call& call) { call.Answer = call.Game.State(); }},
    {"shot", [](Call& call) { call.Game.Shot(call.Rest("a file")); }},
    {"mission", [](Call& call) { StartMission(call.Game, call.Next<int>("a mission's id")); }},
    {"autoplay", [](Call& call) { bot::Autoplay(call.Game); }},
    {"monkey", [](Call& call) { RunMonkey(call.Game, call.Next<int>("a number of actions")); }},
};

}  // namespace

nlohmann::json RunCommand(Driver& driver, const std::string& line) {
  Call call(driver, line);
  try {
    const auto name = call.Next<std::string>("a command");
    const auto command = Commands.find(name);
    if (command == Commands.end()) throw DriveError("unknown command: " + name);
    command->second(call);
    // Set after the command has run, because "state" replaces the whole answer.
    call.Answer["ok"] = true;
    return call.Answer;
  } catch (const DriveError& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace driver
