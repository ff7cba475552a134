/*
 * Chooses and cross-checks songs for menus and runs, and changes them through one fade at a time.
 * Around a scene change, SceneWillChange clears a flag, PlayMusic sets it, and SceneChanged picks
 * a run's song only if it is still clear.
 */
#include "core/audio/music_controller.h"

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"

namespace core {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void MusicController::PlayMusic(int index) {
  // Set before the early return: a request for the song already playing must also keep
  // SceneChanged from replacing it.
  _musicSceneChanged = true;
  if (index == _lastMenuMusicIndex || index < 0 || index >= std::ssize(MenuSongs)) return;
  _lastMenuMusicIndex = index;
  FadeToSong(MenuSongs[index]);
}

void MusicController::PauseMusic(bool pause) {
  for (auto* source : {AudioSource.Get(), engine::Find<engine::AudioSource>("sound-BackgroundShipSound")}) {
    if (source) {
      if (pause) {
        source->Pause();
      } else {
        source->Resume();
      }
    }
  }
}

void MusicController::SceneChanged() {
  const GameMode mode = Scenes().CurrentGameMode();
  if (_musicSceneChanged || mode == GameMode::None || !Hub().IsRunOnScreen()) return;

  SongList songs = mode == GameMode::ArcadeMode ? ArcadeSongs : GameSongs;
  // `songs` is a copy, so the configured list stays whole. A single song is kept, or nothing would
  // be left to pick.
  if (songs.size() > 1) std::erase(songs, _lastGameSongPlayed);
  _lastGameSongPlayed = engine::Random::Pick(songs);
  // Forgets the menu song, so that returning to the same menu index starts it again instead of
  // leaving the run's song on.
  _lastMenuMusicIndex = -1;
  FadeToSong(_lastGameSongPlayed);
}

void MusicController::FadeToSong(const std::string& song) {
  engine::AudioSource& source = *AudioSource;
  engine::Tween fade;
  // With nothing playing there is no fade out, and the clip changes at once.
  if (source.IsPlaying()) fade.Then(engine::FieldTo(source, source.Volume, 0.f, FadeSeconds));
  fade.Call([&source, song] {
    source.Clip = engine::AudioClip::Load(song);
    if (!source.Clip) engine::LogBug("clip not found: {}", song);
    source.Play();
  });
  fade.Then(engine::FieldTo(source, source.Volume, 1.f, FadeSeconds));
  // An older fade left running would go on changing the same volume and could still start its own
  // song.
  _fade.Kill();
  // The first tutorial stops the game before the fade is through, and would leave the player in near silence.
  _fade = Play(fade.RealTime());
}

void SongIndexScript::Start() { Hub().MusicController->PlayMusic(SongIndex); }

}  // namespace core
