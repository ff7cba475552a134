// The programs themselves, started the way a user or a script starts them.
#include <fmt/chrono.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/save/progress_codec.h"
#include "core/save/save_controller.h"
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
using testing::Not;
using Words = std::vector<std::string>;

// Tells when a program begins to write the record: it opens the file, or the draft that it writes first.
class SaveWatch {
 public:
  explicit SaveWatch(const fs::path& folder) : _events(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(_events, folder.c_str(), IN_OPEN);
  }
  ~SaveWatch() { close(_events); }
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  bool AwaitSave(std::chrono::milliseconds within) const {
    const auto until = std::chrono::steady_clock::now() + within;
    alignas(inotify_event) char events[4096];
    for (pollfd ready{_events, POLLIN, 0}; poll(&ready, 1, Left(until)) > 0;) {
      const ssize_t size = read(_events, events, sizeof events);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && std::string_view(event->name).find("saveGame") != std::string_view::npos) return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return false;
  }

 private:
  static int Left(std::chrono::steady_clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
  }

  int _events;
};

// An X server of its own, 540 x 960. Left to find a free display itself, Xvfb can take one that another test's server
// is taking at the same moment; on a display of its choosing it refuses one that is taken, and the next one is tried.
class Screen {
 public:
  Screen() {
    const int first = 100 + getpid() % 400;
    for (int display = first; !_server; ++display) {
      if (display == first + 50) throw std::runtime_error("Xvfb finds no free display");
      auto server = std::make_unique<ChildProcess>(Words{"Xvfb", ":" + std::to_string(display), "-displayfd", "1",
                                                         "-screen", "0", "540x960x24", "-noreset", "-nolisten", "tcp"});
      if (server->ReadLine()) {
        _server = std::move(server);
        Display = "DISPLAY=:" + std::to_string(display);
      }
    }
  }
  ~Screen() { _server->Stop(SIGTERM); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  std::string Display;  // For the environment of a program that shows itself there.

  // For the game in a window there. The graphics driver never frees what it keeps for an X display.
  Words GameEnvironment() const { return {Display, "ASAN_OPTIONS=detect_leaks=0"}; }

 private:
  std::unique_ptr<ChildProcess> _server;
};

class ProgramTest : public GameTest {
 protected:
  // Keeps the user's own settings, display and sound out of it.
  Words CommandLine(const std::string& program, const Words& flags = {}, const Words& environment = {}) const {
    return ProgramLine(Folder.Path(), Options.Platform.DataFolder, program, flags, environment);
  }

  static void ExpectRefusal(const Words& commandLine, const std::string& reason) {
    ChildProcess game(commandLine, ChildProcess::Hear::Errors);
    EXPECT_THAT(game.AwaitLine("starhand: "), HasSubstr(reason));
    EXPECT_FALSE(game.ReadLine());
    EXPECT_EQ(game.Stop(0), 1);
  }

  // What the next launch finds, also a record whose save was under way at a kill. Set aside when damaged.
  std::shared_ptr<core::Progress> NextLaunchsRecord() const {
    const platform::Platform beforehand(Options.Platform);
    return core::SaveController::ReadLocal();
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

  const Screen screen;
  const std::string& display = screen.Display;
  ChildProcess game(CommandLine(Starhand, {}, screen.GameEnvironment()), ChildProcess::Hear::Errors);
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
}

// Where EGL cannot start, the window comes up on GLX. Either way, nothing that the first frame does without holds it
// up.
TEST_F(ProgramTest, AWindowShowsItsFirstFrameBeforeItLooksForControllersOnEglOrGlx) {
  const Screen screen;
  for (const std::string egl : {"", "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl_vendor.json"}) {
    Words environment = screen.GameEnvironment();
    if (!egl.empty()) environment.push_back(egl);
    ChildProcess game(CommandLine(Starhand, {}, environment), ChildProcess::Hear::Errors);
    std::string before;
    for (auto line = game.ReadLine(); line && line->find("first frame shown") == std::string::npos;)
      before += std::exchange(line, game.ReadLine()).value() + "\n";
    ASSERT_THAT(before, Not(HasSubstr("Haptic Supported"))) << egl;
    game.AwaitLine("Haptic Supported");
    EXPECT_EQ(game.Stop(SIGTERM), 0) << egl;
  }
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
    const auto saved = NextLaunchsRecord();
    ASSERT_TRUE(saved) << "the kill left a save that cannot be read";
    EXPECT_GE(engine::ToSeconds(saved->LastUpdatedOn - start), (finished - 1) * AutosaveSeconds);

    Options.Now = start + 1h;
    LaunchWithRecord();
    EXPECT_EQ(core::Record().TotalGoldAmount, saved->TotalGoldAmount);
  }
  EXPECT_FALSE(fs::exists(Options.Platform.DataFolder / "saveGame.gd.damaged"));
}

// The real program on the system clock, changed and saved through clicks in its window and by going to the
// background, and killed while it writes the record.
TEST_F(ProgramTest, AKillOfTheRealGameWhileItSavesLosesNoMoreThanTheLastAutosaveInterval) {
  constexpr auto Autosave = 5s;
  // For a frame that is late, and for the moment between the kill and reading the clock here. The sanitizers make
  // every frame several times slower, and the autosave's clock is read once a frame: on a machine busy with other
  // tests beside them, a save came 1.1 s late.
#ifdef __SANITIZE_ADDRESS__
  constexpr auto Slack = 3s;
#else
  constexpr auto Slack = 1s;
#endif
  LaunchAtHome("version-17.gd");
  const glm::ivec2 settings = *Game->ReachablePixel(*Game->FindWidget("SettingsAction"));
  Game->Tap("SettingsAction");
  Game->Until("Configuration");
  const glm::ivec2 music = *Game->ReachablePixel(*Game->FindWidget("MusicAction"));
  Quit();
  Folder.Write("data/saveGame.gd", ReadFile(Fixture("saves/version-17.gd")));
  {
    // The record then lives in that file alone, rather than in the online copy first.
    const platform::Platform beforehand(Options.Platform);
    platform::Preferences().SetString("SaveType", "Local");
  }
  const fs::path file = Options.Platform.DataFolder / "saveGame.gd";
  const auto read = [&]() -> std::shared_ptr<core::Progress> {
    try {
      return core::ByteArrayToProgress(ReadFile(file));
    } catch (const std::exception&) {
      return nullptr;
    }
  };

  const Screen screen;
  const std::string& display = screen.Display;
  const auto xdotool = [&](Words words) {
    words.insert(words.begin(), {"env", display, "xdotool"});
    ChildProcess tool(words);
    const std::string answer = tool.ReadLine().value_or("");
    tool.Stop(0);
    return answer;
  };
  const auto click = [&](glm::ivec2 pixel) {
    xdotool({"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "1", "sleep", "0.2"});
  };
  // The root window: giving it the focus sends the game to the background.
  const std::string desktop = xdotool({"search", "--maxdepth", "0", "--name", ""});

  engine::RandomStream random(11);
  bool musicOn = read()->MusicEnabled;
  for (int round = 0; round < 5; ++round) {
    ChildProcess game(CommandLine(Starhand, {}, screen.GameEnvironment()), ChildProcess::Hear::Errors);
    game.AwaitLine("first frame shown");
    const std::string window = xdotool({"search", "--name", "^Starhand$"});
    xdotool({"windowfocus", window});
    click(settings);  // a tap anywhere skips the logo
    game.AwaitLine("loading home");
    // Nothing tells when a screen is up, so on a busy machine a click may come before its screen: the settings key
    // again does nothing on the settings screen, and the music switch's place does nothing at home.
    const auto toggled = [&] {
      const auto saved = read();
      return saved && saved->MusicEnabled != musicOn;
    };
    for (int attempt = 0; attempt < 4 && !toggled(); ++attempt) {
      std::this_thread::sleep_for(2s);
      click(settings);
      std::this_thread::sleep_for(2s);
      click(music);
      // Leaving the window saves at once, unless the autosave came first.
      xdotool({"windowfocus", desktop});
      for (int tries = 0; tries < 40 && !toggled(); ++tries) std::this_thread::sleep_for(50ms);
      xdotool({"windowfocus", window, "sleep", "0.2"});
    }
    ASSERT_TRUE(toggled()) << "the clicks did not reach the music switch";
    musicOn = !musicOn;

    const SaveWatch watch(Options.Platform.DataFolder);
    // The next write is either the one of leaving the window or the autosave's.
    click(music);
    if (random.Range(0, 2) == 0) xdotool({"windowfocus", desktop});
    ASSERT_TRUE(watch.AwaitSave(Autosave + Slack));
    // Half of them at once, in the first write; the others as late as the rename of the draft or just after it.
    if (random.Range(0, 2) == 0) std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2'000)));
    const auto killed = std::chrono::system_clock::now();
    game.Stop(SIGKILL);

    const auto saved = NextLaunchsRecord();
    ASSERT_TRUE(saved) << "the kill left a save that cannot be read";
    EXPECT_LE(killed - saved->LastUpdatedOn, Autosave + Slack);
    musicOn = saved->MusicEnabled;
  }
  ChildProcess game(CommandLine(Starhand, {}, screen.GameEnvironment()), ChildProcess::Hear::Errors);
  game.AwaitLine("loading home");
  EXPECT_EQ(game.Stop(SIGTERM), 0);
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
