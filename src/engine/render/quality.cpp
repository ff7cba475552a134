/*
 * Keeps a pointer into a fixed table of levels; `Select` moves it by exact name, `Current` reads
 * it, and shutdown puts it back on the default.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/base/shutdown.h"

namespace engine {
namespace {

// One sample means that `Renderer::Draw` makes no multisampled target.
constexpr QualityLevel AllLevels[] = {{"PLTLOW", 1, 0.5f, 800}, {"PLTMID", 1, 1, 1440}, {"PLTHIGH", 4, 1.5f, 4320}};
constexpr const QualityLevel* DefaultLevel = &AllLevels[1];

const QualityLevel* current = DefaultLevel;
const OnShutdown resetLevel([] { current = DefaultLevel; });

}  // namespace

std::span<const QualityLevel> Quality::Levels() { return AllLevels; }

const QualityLevel& Quality::Current() { return *current; }

bool Quality::Select(std::string_view name) {
  const QualityLevel* found = std::ranges::find(AllLevels, name, &QualityLevel::Name);
  if (found == std::end(AllLevels)) return false;
  current = found;
  return true;
}

}  // namespace engine
