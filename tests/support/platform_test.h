// A fixture with a bare engine and an unattended platform on a fresh data folder: no game.
#pragma once

#include "engine/base/mailbox.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace tests {

// A base of its own, so that the platform starts before the engine and ends after it.
struct ScratchPlatform {
  ScratchFolder Scratch;
  platform::Options Options{.DataFolder = Scratch.Path() / "data",
                            .SettingsFile = Scratch.Path() / "settings.json",
                            .Unattended = true,
                            .LogErrorsOnly = true};
  std::optional<platform::Platform> Platform{Options};
};

class PlatformTest : protected ScratchPlatform, public EngineTest {
 protected:
  void RestartPlatform(std::string_view settings = "{}") {
    Scratch.Write("settings.json", settings);
    Platform.emplace(Options);
  }

  // Runs the frame in which every request made so far is answered.
  void AwaitAnswers() {
    engine::Mailbox::WaitUntilIdle();
    RunFrames();
  }
};

}  // namespace tests
