/*
 * Sizes the screen to the window options, gives key clicks their button sound, then loads the
 * first scene on an engine already built over the platform.
 */
#include "app/game.h"

#include "core/audio/sound_fx_manager.h"
#include "engine/ui/screen.h"
#include "look/key.h"

namespace app {

Game::Game(const platform::Options& options, const engine::TimeSource& time, engine::SceneCatalog scenes)
    : _platform(options), _engine(time, std::move(scenes)) {
  engine::Screen::SetWindowSize({options.Width, options.Height});
  look::Key::Clicked().Subscribe(_engine, [] { core::SoundFxManager::ButtonAction(false); });
  engine::Scenes::Load(_engine, FirstScene);
}

}  // namespace app
