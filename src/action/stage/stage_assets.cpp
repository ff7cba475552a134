/*
 * Loads stages through ReadStage, with a source that answers a missing asset with nothing instead
 * of reading it.
 */
#include "action/stage/stage_assets.h"

#include "engine/base/assets.h"

namespace action {

std::optional<StageRecord> LoadStage(std::string_view sceneName) {
  return ReadStage(sceneName, [](const std::string& path) {
    return engine::AssetExists(path) ? std::optional(engine::ReadAsset(path)) : std::nullopt;
  });
}

}  // namespace action
