// A fixture with a bare engine on a virtual clock: no game, no platform, no drawing. A logged bug fails the test.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace tests {

class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    engine::SetLogWatcher([this](engine::LogLevel level, std::string_view line) {
      Logged.emplace_back(line);
      if (level == engine::LogLevel::Bug) Bugs.emplace_back(line);
    });
  }

  ~EngineTest() override {
    engine::SetLogWatcher(nullptr);
    for (const std::string& bug : Bugs) ADD_FAILURE() << "logged bug: " << bug;
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Clock.Advance(1.0 / FrameRate);
      Engine.RunFrame();
    }
  }

  void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * FrameRate))); }

  static engine::GameObject& NewObject(std::string_view name = "", engine::Vec3 position = {}) {
    return engine::Scenes::Active().Add(name, position);
  }

  int FrameRate = 60;
  std::vector<std::string> Bugs;
  // Every line, from any thread; read it only once the answers are in.
  std::vector<std::string> Logged;
  std::map<std::string, engine::SceneBuilder> Catalog;
  engine::SceneBuilder OtherScenes;  // Builds every scene that the catalogue lacks.
  engine::VirtualTimeSource Clock{std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(12), 1};
  engine::Engine Engine{Clock, [this](std::string_view name) {
                          const auto found = Catalog.find(std::string(name));
                          return found == Catalog.end() ? OtherScenes : found->second;
                        }};
};

}  // namespace tests
