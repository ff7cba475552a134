// The music, on the hub. A menu screen names its song with a SongIndexScript; a run gets a random song of its mode's
// list, never the one of the run before. Songs change through a short fade.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace core {

class MusicController : public engine::Component {
 public:
  // Clip paths.
  using SongList = std::vector<std::string>;

  engine::Ref<engine::AudioSource> AudioSource;
  SongList MenuSongs;
  SongList GameSongs;
  SongList ArcadeSongs;

  // The menu song that is already playing goes on without a break. An index outside the list changes nothing.
  void PlayMusic(int index);
  // Also holds the ship's hum.
  void PauseMusic(bool pause);

  // For the scene flow, around every change of the single scene.
  void SceneWillChange() { _musicSceneChanged = false; }
  void SceneChanged();

 private:
  void FadeToSong(const std::string& song);

  int _lastMenuMusicIndex = -1;
  bool _musicSceneChanged = false;  // The new scene has asked for a menu song.
  std::string _lastGameSongPlayed;
  engine::TweenHandle _fade;
};

// Put one in a menu scene to choose its song: root.Add<SongIndexScript>(SongIndexScript::Home).
class SongIndexScript : public engine::Component {
 public:
  static constexpr int Home = 0;
  static constexpr int Story = 1;

  explicit SongIndexScript(int songIndex) : SongIndex(songIndex) {}

  int SongIndex;

 private:
  void Start() override;
};

}  // namespace core
