// The table of the game's scenes by key, found by name.
#pragma once

#include <string_view>

#include "core/flow/scene_id.h"
#include "engine/scene/scene.h"

namespace app {

// Holds the Loader, which makes the hub.
inline constexpr std::string_view FirstScene = core::SceneName(core::SceneId::Intro);

// Empty when there is no such scene.
engine::SceneBuilder FindScene(std::string_view name);

}  // namespace app
