// What the screens around a story mission share.
#pragma once

#include "look/kit.h"

namespace frontend {

struct Chapter;

int SkyOf(const Chapter& chapter);

// A screen under the sky of the chapter being played, with the story's song.
look::ScreenParts StoryScreen(engine::Scene& scene, std::string_view name);

// The one loud key at the foot of a column. Returns its label.
engine::Text& AddContinueKey(engine::GameObject& column, engine::Handler handler);

}  // namespace frontend
