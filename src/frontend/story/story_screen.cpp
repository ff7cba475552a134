/*
 * Gives the screens around a mission their shared frame, with sky and song, and their pulsing
 * continue key.
 */
#include "frontend/story/story_screen.h"

#include "core/audio/music_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "frontend/story/chapter.h"

namespace frontend {

// Chapters count from 0 and skies from 1, so chapter 0 has sky 1.
int SkyOf(const Chapter& chapter) { return chapter.ChapterId + 1; }

look::ScreenParts StoryScreen(engine::Scene& scene, std::string_view name) {
  const Chapter* chapter = core::Scenes().CurrentChapterScript();
  // With no current chapter the screen falls back to sky 1, the first chapter's.
  const auto screen = look::Screen(scene, name, chapter ? SkyOf(*chapter) : 1);
  screen.Root.Add<core::SongIndexScript>(core::SongIndexScript::Story);
  return screen;
}

engine::Text& AddContinueKey(engine::GameObject& column, engine::Handler handler) {
  look::Key& key = look::Button(column, engine::Item(420, 104), look::Loud, std::move(handler));
  key.Object().Add<look::Breathing>(0.03f);
  return *key.Label;
}

}  // namespace frontend
