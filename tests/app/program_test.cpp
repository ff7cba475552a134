// The programs themselves, started the way a user or a script starts them.
#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/save/progress_codec.h"
#include "engine/base/random.h"
#include "engine/ui/widget.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class ProgramTest : public GameTest {
 protected:
  // Keeps the user's own settings, display and sound out of it.
  Words CommandLine(const std::string& program, const Words& flags = {}, const Words& environment = {}) const {
    Words words = {"env",
                   "-u",
                   "DISPLAY",
                   "-u",
                   "WAYLAND_DISPLAY",
                   "SDL_AUDIODRIVER=none",
                   "XDG_CONFIG_HOME=" + Folder.Path().string()};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), {program, "--data", Options.Platform.DataFolder});
    words.insert(words.end(), flags.begin(), flags.end());
    return words;
  }

  static void ExpectRefusal(const Words& commandLine, const std::string& reason) {
    ChildProcess game(commandLine, ChildProcess::Hear::Errors);
    EXPECT_THAT(game.AwaitLine("starhand: "), HasSubstr(reason));
    EXPECT_FALSE(game.ReadLine());
    EXPECT_EQ(game.Stop(0), 1);
  }

  const std::string Starhand = BuiltProgram("starhand");
};

TEST_F(ProgramTest, WhatItCannotStartWithGivesOneLineAndAFailingExit) {
  ExpectRefusal(CommandLine(Starhand, {"--fast"}), "--fast");
  ExpectRefusal(CommandLine(Starhand), "display");
  ExpectRefusal(CommandLine(Starhand, {}, {"SDL_VIDEODRIVER=dummy"}), "OpenGL ES 3");

  fs::create_directories(Folder.Path() / "bare/assets");
  fs::copy_file(Starhand, Folder.Path() / "bare/starhand");
  // The graphics driver never frees what it keeps for its display, here the offscreen one.
  ExpectRefusal(
      CommandLine(Folder.Path() / "bare/starhand", {}, {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"}),
      "missing asset");

  Launch();
  ExpectRefusal(CommandLine(Starhand), Options.Platform.DataFolder);

  Folder.Write("starhand/settings.json", "{not json");
  ExpectRefusal(CommandLine(Starhand), "settings.json");
}

TEST_F(ProgramTest, ARealClickInARealWindowPressesAButton) {
  LaunchWithRecord();
  Game->Until("WelcomeFirstTime");
  const glm::ivec2 button = *Game->ReachablePixel(*Game->FindWidget("ButtonAction"));
  Quit();

  ChildProcess screen({"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-noreset"});
  const std::string display = "DISPLAY=:" + screen.ReadLine().value();
  // The graphics driver never frees what it keeps for an X display.
  ChildProcess game(CommandLine(Starhand, {}, {display, "ASAN_OPTIONS=detect_leaks=0"}), ChildProcess::Hear::Errors);
  game.AwaitLine("loading initial tutorial");
  const auto pressed = [&] {
    return ReadFile(Options.Platform.DataFolder / "analytics.jsonl").find("first_interaction") != std::string::npos;
  };
  for (int tries = 0; tries < 200 && !pressed(); ++tries) {
    ChildProcess({"env", display, "xdotool", "mousemove", std::to_string(button.x), std::to_string(button.y), "click",
                  "1", "sleep", "0.2"})
        .Stop(0);
  }
  EXPECT_TRUE(pressed());
  EXPECT_EQ(game.Stop(SIGTERM), 0);
  screen.Stop(SIGTERM);
}

TEST_F(ProgramTest, AKillAtAnyMomentLosesNoMoreThanTheLastAutosaveInterval) {
  constexpr int Rounds = 40;
  constexpr int AutosaveSeconds = 5;
  LaunchAtHome("version-17.gd");
  engine::RandomStream random(7);
  for (int kill = 0; kill < 12; ++kill) {
    const engine::DateTime start = std::chrono::floor<std::chrono::hours>(Game->Clock().UtcNow() + 2h);
    Quit();
    const int finished = random.Range(2, Rounds / 2);
    {
      ChildProcess drive(CommandLine(
          BuiltProgram("starhand-drive"),
          {"--now", fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::floor<std::chrono::seconds>(start)))}));
      drive.Write("until NewHome\ntap SettingsAction\nuntil Configuration\nwait 1\nstate\n");
      drive.AwaitLine("progress");
      for (int round = 0; round < Rounds; ++round)
        drive.Write(fmt::format("tap MusicAction\nwait {}\n", AutosaveSeconds));
      for (int answer = 0; answer < 2 * finished; ++answer) ASSERT_EQ(drive.ReadLine(), R"({"ok":true})");
      std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
    }
    const auto saved = core::ByteArrayToProgress(ReadFile(Options.Platform.DataFolder / "saveGame.gd"));
    ASSERT_TRUE(saved) << "the kill left a save that cannot be read";
    EXPECT_GE(engine::ToSeconds(saved->LastUpdatedOn - start), (finished - 1) * AutosaveSeconds);

    Options.Now = start + 1h;
    LaunchWithRecord();
    EXPECT_EQ(core::Record().TotalGoldAmount, saved->TotalGoldAmount);
  }
  EXPECT_FALSE(fs::exists(Options.Platform.DataFolder / "saveGame.gd.damaged"));
}

TEST_F(ProgramTest, TheDriverAnswersEveryLineAndSaysWhyACommandFailed) {
  ChildProcess drive(CommandLine(BuiltProgram("starhand-drive")));
  const auto ask = [&](const std::string& line) {
    drive.Write(line + "\n");
    return json::parse(drive.ReadLine().value());
  };
  EXPECT_EQ(ask("until GDPR")["ok"], true);
  EXPECT_EQ(ask("state")["scenes"], json({"Intro", "GDPR"}));
  for (const auto& [line, why] : {std::pair{"fly", "unknown"},
                                  {"wait soon", "seconds"},
                                  {"tap Nothing", "no Nothing"},
                                  {"tap TapToSkipAction", "covered"},
                                  {"type x", "input field"}}) {
    EXPECT_THAT(ask(line).value("error", ""), HasSubstr(why));
  }
}

}  // namespace
}  // namespace tests
