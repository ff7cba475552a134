/*
 * Reads the settings from the loaded record, so a record must be there before either function is
 * called.
 */
#include "core/progress/display_settings.h"

#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/quality.h"

namespace core {
namespace {

constexpr int HighFrameRate = 60;
constexpr int LowFrameRate = 30;

}  // namespace

void ApplyCurrentFrameRate() {
  engine::Engine::SetTargetFrameRate(Record().HighFrameRate ? HighFrameRate : LowFrameRate);
  // Logs the rate that the engine reports back, not the one requested.
  engine::Log("Framerate: {}", engine::Engine::TargetFrameRate());
}

void ApplyCurrentQualityLevel() {
  // The saved quality is an index into the names, and `at` throws if it lies outside them.
  const char* name = Constants::QUALITY_NAMES.at(Record().Quality);
  if (engine::Quality::Select(name)) engine::Log("QualityLevel: {}", name);
}

}  // namespace core
