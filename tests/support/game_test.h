// A fixture that plays the whole game through the driver, in a data folder of its own.
// A logged bug or a missing text fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/progress.h"
#include "driver/driver.h"
#include "platform/platform.h"
#include "platform/storage/preference_store.h"
#include "support/files.h"

namespace tests {

class GameTest : public testing::Test {
 protected:
  GameTest() {
    Options.Platform.DataFolder = Folder.Path() / "data";
    Options.Platform.SettingsFile = Folder.Path() / "settings.json";
    Options.Platform.LogErrorsOnly = true;
  }

  ~GameTest() override { Quit(); }

  // Starts the game on whatever the data folder holds, at the moment at which it was last quit.
  void Launch() {
    Quit();
    Game.emplace(Options);
  }

  // Starts past the intro on a loaded record, from a file of tests/fixtures/saves or else a new player's. Change the
  // record as the test needs, then ask `core::Scenes()` for a screen.
  void LaunchWithRecord(std::string_view save = {}) {
    if (!save.empty()) Folder.Write("data/saveGame.gd", ReadFile(Fixture("saves/" + std::string(save))));
    {
      const platform::Platform beforehand(Options.Platform);
      platform::Preferences().SetInt("GDPRConsent", 1);
    }
    Launch();
    Game->WaitFor("the record", [] { return core::Status().currentProgress() != nullptr; });
  }

  // As above, and on to the home screen, which a new player reaches with the first tutorial marked as done.
  void LaunchAtHome(std::string_view save = {}) {
    LaunchWithRecord(save);
    core::Record().TutorialComboDone = true;
    GoHomeFromIntro();
  }

  void RestartAtHome() {
    Launch();
    GoHomeFromIntro();
  }

  void GoHomeFromIntro() {
    Game->Tap("TapToSkipAction");
    Game->Until("NewHome");
  }

  void Quit() {
    if (!Game) return;
    EXPECT_THAT(Game->Bugs(), testing::IsEmpty());
    Options.Now = Game->Clock().UtcNow();
    Game.reset();
  }

  ScratchFolder Folder;
  driver::Launch Options;
  std::optional<driver::Driver> Game;
};

}  // namespace tests
